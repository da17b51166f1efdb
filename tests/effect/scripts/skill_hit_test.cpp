// The skill-hit and self-cast scripts: what each launches on which frame and what it plays, the
// reduced-effect maps, the order of their random draws and the shapes of the shards and specks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "row_script.h"
#include "script_run_fixture.h"

using SkillHit = script_run_testing::ScriptRun;

// Each case runs its script alone, and the launches are read off the growth of m_prims frame by
// frame. In the expected text "0:0*2|1-49:0", two primitives of id 0 come on frame 0 and one on
// each of frames 1 to 49; as 70 frames are run, it also proves that frames 50 to 69 launch
// nothing.
TEST_F(SkillHit, EachScriptLaunchesAndPlaysOnItsFrames) {
    struct Case {
        int32_t id;
        bool reduced;
        int frames;
        const char* launched;
        std::vector<std::string> heard;
    } cases[] = {
        {16, false, 30, "0:4,3*20", {"effect\\EF_Smite.wav@0"}},
        {16, true, 30, "", {}},
        {9, false, 31, "0:12,13,16|5:16|10:16|15:16|20:16|25:16|30:16", {}},
        {9, true, 31, "0:12,13,16|15:16|30:16", {}},
        {21, false, 16, "0:5|5:5|10:5|15:5", {"effect\\EF_Purgication.wav@0"}},
        {21, true, 31, "0:5|15:5|30:5", {"effect\\EF_Purgication.wav@0"}},
        {11, false, 70, "0:0*2|1-49:0", {"effect\\EF_Harden.wav@0"}},
        {17, false, 10, "0:12,14,12", {"effect\\EF_MightyBurst.wav@0"}},
        {18, false, 10, "0:6*10", {"effect\\EF_Pilfer.wav@0"}},
        {37, false, 5, "0:0,16|2:16|4:16", {"effect\\EF_IncAlacrity.wav@0"}},
        {38, false, 5, "0:0,16|2:16|4:16", {"effect\\EF_DecAlacrity.wav@0"}},
        {37, true, 3, "0:0,16|2:16", {"effect\\EF_IncAlacrity.wav@0"}},
        {39, false, 10, "0:5", {"effect\\EF_Aqua.wav@0"}},
        {51, false, 10, "0:2*9,0|7:0", {}},
        {53, false, 10, "0:5", {}},
        {82, false, 80, "0:4,3*5|50:15", {"effect\\EF_Smite.wav@37"}},
    };
    for (const Case& c : cases) {
        SetReduced(c.reduced);
        // All cases share one world, but RunSteps counts only the sounds added during its own
        // steps, so what earlier cases played cannot leak into this one.
        const Run run = RunScript(m_world.Launch(c.id, 100), c.frames);
        EXPECT_EQ(run.launched, c.launched) << c.id << (c.reduced ? " reduced" : "");
        EXPECT_EQ(run.heard, c.heard) << c.id << (c.reduced ? " reduced" : "");
    }
}

// The random numbers count up from 0, so each field shows which draw it took.
TEST_F(SkillHit, DrawsAreTakenInTheirWrittenOrder) {
    CQelEffect* swirl = m_world.Launch(16, 100);
    RunScript(swirl, 1);
    // Index 0 holds the single primitive of id 4, so index 1 is the first of the twenty of id 3.
    const CEffectPrim* spark = swirl->m_prims[1];
    EXPECT_EQ(spark->m_angleY, 0);
    EXPECT_FLOAT_EQ(spark->m_angleYSpeed, 1.1f);
    // About -0.0183, against the sign of the speed: added 40 times it takes two thirds off the
    // starting 1.1.
    EXPECT_FLOAT_EQ(spark->m_angleYAccel, 1.1f / 40 / -1.5f);
    EXPECT_FLOAT_EQ(spark->m_arcHalfAngle, 0.7f);
    EXPECT_EQ(spark->m_height, 23);
    EXPECT_FLOAT_EQ(spark->m_heightSpeed, 2.4f);
    // Whole-number division: 40 - 13 gives frame 27.
    EXPECT_EQ(spark->m_fadeOutFrame, 40 - 40 / 3);
    EXPECT_EQ(swirl->m_prims[0]->m_radius, 100);

    // The first script has used up draws, so the count must restart for the values below to hold.
    s_nextRand = 0;
    CQelEffect* rising = m_world.Launch(21, 100);
    RunScript(rising, 1);
    const CEffectPrim* bit = rising->m_prims[0];
    // Heading 0 and three units out: straight along z.
    EXPECT_NEAR(bit->m_ownerOffset.x, 0, 1e-4);
    EXPECT_NEAR(bit->m_ownerOffset.z, 3, 1e-4);
    EXPECT_FLOAT_EQ(bit->m_speed, 0.32f);
    EXPECT_FLOAT_EQ(bit->m_scale, 0.43f);
    EXPECT_EQ(bit->m_fadeOutFrame, 40 - 40 / 5);
}

TEST_F(SkillHit, EveryThirdIceShardIsTheLongFastKind) {
    CQelEffect* effect = m_world.Launch(51, 100);
    RunScript(effect, 1);
    for (size_t k = 0; k < 9; ++k) {
        const CEffectPrim* shard = effect->m_prims[k];
        // Shards 0, 3 and 6 are the long ones; the nine shards are launched ahead of the script's
        // other primitive, so k indexes them directly.
        const bool longShard = k % 3 == 0;
        EXPECT_EQ(shard->m_width, longShard ? 10 : 4) << k;
        EXPECT_GE(shard->m_height, longShard ? 100 : 45) << k;
        EXPECT_LT(shard->m_height, longShard ? 110 : 50) << k;
        EXPECT_GE(shard->m_speed, longShard ? 12.8f : 4.8f) << k;
        EXPECT_LE(shard->m_speed, longShard ? 16.8f : 8.8f) << k;
        // Nine steps of 40 make a full turn, and each shard may stray from its step by -15 up to
        // 45. The angle is compared unwrapped: shard 8 may lie anywhere from 305 to just under
        // 365.
        const float b = 40.0f * float(k);
        EXPECT_GE(shard->m_angleZ, b - 15) << k;
        EXPECT_LT(shard->m_angleZ, b + 45) << k;
        EXPECT_EQ(shard->m_angleY, shard->m_angleZ) << k;
    }
}

TEST_F(SkillHit, EndureSpecksRingTheSignAndShortLivesStayFinite) {
    // The acceleration divides by life - 35, so 35 would divide by zero and 20 would turn the
    // divisor negative; 100 gives 5 / 65.
    for (int32_t life : {100, 35, 20}) {
        CQelEffect* effect = m_world.Launch(11, life);
        RunScript(effect, 3);
        const CEffectPrim* sign = effect->m_prims[0];
        EXPECT_TRUE(std::isfinite(sign->m_widthAccel) && std::isfinite(sign->m_heightAccel)) << life;
        if (life > 35) {
            EXPECT_FLOAT_EQ(sign->m_widthAccel, 5.0f / float(life - 35));
        }
        for (size_t p = 1; p < effect->m_prims.size(); ++p) {
            const Vector3d o = effect->m_prims[p]->m_ownerOffset;
            // The ring lies in the x-y plane around y = -20, with radii from 100 to 140 and 0.1 of
            // slack for rounding.
            const float r = std::hypot(o.x, o.y + 20);
            EXPECT_GE(r, 99.9f) << p;
            EXPECT_LT(r, 140.1f) << p;
        }
    }
}

TEST_F(SkillHit, TheDelayedBashIsHeardWhereTheOwnerHasGone) {
    CQelEffect* effect = m_world.Launch(82, 100);
    const EffectScript script = ScriptOfId(82);
    // Stepped by hand because the owner has to move between frames. Its x and z differ on every
    // frame, so the position of the sound tells which frame it was taken on: (37, 74) means frame
    // 37, not the launch.
    for (int f = 0; f <= 37; ++f) {
        m_world.owner.m_pos = {float(f), 0, 2.0f * float(f)};
        effect->m_frame = f;
        script(*effect, RowOf(*effect));
    }
    // Stops the test here if nothing was heard, before the first entry is read.
    ASSERT_EQ(s_heard.size(), 1u);
    EXPECT_EQ(s_heard[0].at.x, 37);
    EXPECT_EQ(s_heard[0].at.z, 74);
}

TEST_F(SkillHit, TheSinkingSignsStreaksStartLowerAndGoOutWithEffects) {
    for (int32_t id : {37, 38}) {
        CQelEffect* effect = m_world.Launch(id, 100);
        RunScript(effect, 1);
        const bool sinking = id == 38;
        const CEffectPrim* sign = effect->m_prims[0];
        const CEffectPrim* streak = effect->m_prims[1];
        EXPECT_EQ(sign->m_angleY, sinking ? 180 : 0) << id;
        EXPECT_EQ(sign->m_layers[0].state, sinking ? 0 : 99) << id;
        EXPECT_EQ(streak->m_layers[0].state, sinking ? 0 : 99) << id;
        EXPECT_EQ(streak->m_speedAccel, sinking ? 0.015f : 0.0f) << id;
        // Only an upper bound, with 0.1 of slack: -20 for id 38 and 0 for id 37.
        EXPECT_LT(streak->m_ownerOffset.y, sinking ? -19.9f : 0.1f) << id;
    }
}
