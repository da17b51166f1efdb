// The bolt, arrow and missile scripts: launch frames and sounds, the bolt count and landing latch of
// the volleys, aiming at the target point and the pulsing facing rings.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "script_run_fixture.h"

using BoltMissile = script_run_testing::ScriptRun;

TEST_F(BoltMissile, EachScriptLaunchesAndPlaysOnItsFrames) {
    // Launch lists read frame:primitive*count, with bars between frames, and a heard sound is its
    // name, an @ and its frame. The ice volley drops a bolt every ten frames from 12, while its
    // sound plays on 12 even when no bolt is due. The fire volley adds a 5 every four frames, so
    // frame 12 has both.
    struct Case {
        const char* what;
        int32_t id;
        intptr_t count;  // message 44 before frame 0; -1 none
        int32_t repeats;
        int frames;
        const char* launched;
        std::vector<std::string> heard;
    } cases[] = {
        {"ice volley of 3", 26, 3, 1, 45, "12:16|22:16|32:16", {"effect\\EF_SleetDart1.wav@12"}},
        {"ice volley of 0", 26, 0, 1, 45, "", {"effect\\EF_SleetDart1.wav@12"}},
        {"no count is none", 26, -1, 1, 45, "", {"effect\\EF_SleetDart1.wav@12"}},
        {"fire volley of 3",
         31,
         3,
         1,
         40,
         "4:5|8:5|12:16,5|16:5|20:5|22:16|24:5|28:5|32:16,5|36:5",
         {"effect\\EF_BlazeDart2.wav@12"}},
        {"fireball stream",
         24,
         -1,
         1,
         40,
         "20:5|24:5|28:5|32:5",
         {"effect\\EF_FireBall.wav@20", "effect\\EF_FireBall.wav@24", "effect\\EF_FireBall.wav@28",
          "effect\\EF_FireBall.wav@32"}},
        {"tinted bursts", 751, -1, 1, 20, "0-3:5|6-9:5|12-15:5", {"effect\\EF_FireBall.wav@5"}},
        {"spears",
         80,
         -1,
         1,
         20,
         "0:5|4:5|8:5|12:5",
         {"effect\\EF_FireBall.wav@0", "effect\\EF_FireBall.wav@4", "effect\\EF_FireBall.wav@8",
          "effect\\EF_FireBall.wav@12"}},
        {"screen blasts", 32, -1, 1, 20, "0-14:0", {"effect\\EF_EmberPulse.wav@0"}},
        {"large explosion", 63, -1, 1, 5, "0:14", {}},
        {"lightning ball", 93, -1, 1, 5, "0:15*2", {"effect\\fowler_shockwavetrap.wav@0"}},
        {"springing sprites", 100, -1, 1, 10, "0:7*12|7:7*12", {"effect\\fowler_removetrap.wav@0"}},
        {"one ring pulse", 81, -1, 1, 70, "0:13", {}},
        {"three ring pulses", 81, -1, 3, 70, "0:13|20:13,5*4,6*4|40:13,5*4,6*4", {}},
    };
    for (const Case& c : cases) {
        // Every case starts from the same draws, so its result does not hang on the cases before
        // it.
        s_nextRand = 0;
        CQelEffect* effect = m_world.Launch(c.id, 200);
        // A count of 0 is sent as a message and -1 sends none. The two are separate paths that
        // must both end without bolts.
        if (c.count >= 0) effect->SendMsg(nullptr, 44, c.count, 0, 0, 0);
        // Set before the first frame. For effect 81 it is the number of ring pulses, twenty frames
        // apart, and those after the first bring four 5s and four 6s with them.
        effect->m_repeatCount = c.repeats;
        const Run run = RunScript(effect, c.frames);
        EXPECT_EQ(run.launched, c.launched) << c.what;
        EXPECT_EQ(run.heard, c.heard) << c.what;
    }
}

TEST_F(BoltMissile, TheLargestVolleyFitsFifteenBoltsInTheEffectsLife) {
    CQelEffect* effect = m_world.Launch(26);
    // The fifteen below rests on this length. Bolts fall on frames 12, 22 and so on to 152, which
    // makes fifteen, and the next would be due on 162, after the end.
    ASSERT_EQ(effect->m_duration, 160);
    effect->SendMsg(nullptr, 44, 500, 0, 0, 0);
    RunScript(effect, effect->m_duration);
    int bolts = 0;
    // Counts the bolts alone, because the effect may hold other primitives.
    for (const CEffectPrim* prim : effect->m_prims) bolts += prim->m_primId == 16;
    EXPECT_EQ(bolts, 15);
}

TEST_F(BoltMissile, ALandedBoltLeavesOneRingAndTheLatchIsCleared) {
    for (int32_t id : {26, 31}) {
        CQelEffect* effect = m_world.Launch(id);
        // The latch is set by hand, as if a bolt had just landed.
        effect->m_scriptInt1 = 1;
        // Neither volley launches anything on frame 1, as their first launches are on 12 and 4, so
        // the one primitive found must be the ring.
        effect->m_frame = 1;
        ScriptOf(id)(*effect, RowOf(*effect));
        ASSERT_EQ(effect->m_prims.size(), 1u) << id;
        EXPECT_EQ(effect->m_prims[0]->m_primId, 12) << id;
        EXPECT_EQ(effect->m_scriptInt1, 0) << id;
        // The frame has not moved on, so this second call differs from the first only in the
        // cleared latch. A latch left set would give a second ring.
        ScriptOf(id)(*effect, RowOf(*effect));
        EXPECT_EQ(effect->m_prims.size(), 1u) << id;
    }
}

TEST_F(BoltMissile, BoltsFallFromAboveBesideTheOwnerAndTheEffectKeepsTheirBearing) {
    CQelEffect* effect = m_world.Launch(26);
    effect->SendMsg(nullptr, 44, 1, 0, 0, 0);
    // Thirteen frames run 0 to 12, just far enough for the single bolt.
    RunScript(effect, 13);
    ASSERT_EQ(effect->m_prims.size(), 1u);
    const CEffectPrim* bolt = effect->m_prims[0];
    EXPECT_EQ(bolt->m_flags, 0x14u);
    // Draws 1 to 4 after the sound's: z0 16, x0 27, aiming at (-2, 1).
    EXPECT_EQ(bolt->m_ownerOffset.x, 27);
    EXPECT_EQ(bolt->m_ownerOffset.y, -60);
    EXPECT_EQ(bolt->m_ownerOffset.z, 16);
    // The effect keeps the bolt's two angles for itself, the one about y in m_ownerAngle and the
    // one about x in m_scriptFloat2.
    EXPECT_EQ(effect->m_ownerAngle, bolt->m_angleY);
    EXPECT_EQ(effect->m_scriptFloat2, bolt->m_angleX);
    EXPECT_TRUE(std::isfinite(bolt->m_angleX) && std::isfinite(bolt->m_angleY));
}

TEST_F(BoltMissile, PointedMissilesReachTheTargetAtTheEndOfTheirLife) {
    struct Case {
        int32_t id;
        float targetX, targetZ;
        float speed;
    } cases[] = {
        {24, 0, 40, -2},  // forty units in twenty frames
        {80, 30, 0, -2},  // thirty in fifteen
        {24, 0, 0, 0},    // the target is the start: standing still
        {93, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CQelEffect* effect = m_world.Launch(c.id, 200);
        effect->m_targetX = c.targetX;
        effect->m_targetZ = c.targetZ;
        // Effect 24 launches first on frame 20, so 21 frames are the fewest that give it a missile
        // to check.
        RunScript(effect, 21);
        ASSERT_FALSE(effect->m_prims.empty()) << c.id;
        for (const CEffectPrim* missile : effect->m_prims) {
            EXPECT_FLOAT_EQ(missile->m_speed, c.speed) << c.id;
            // When the target is the start the direction has no length, and the angle must still
            // come out as a number.
            EXPECT_TRUE(std::isfinite(missile->m_angleY)) << c.id;
            // m_angle has to be brought into 0 up to but not including 360, whichever way the
            // target lies.
            EXPECT_GE(missile->m_angle, 0) << c.id;
            EXPECT_LT(missile->m_angle, 360) << c.id;
        }
    }
}

TEST_F(BoltMissile, TintedBurstsFadeAndTurnAsideByFiveDegrees) {
    CQelEffect* effect = m_world.Launch(751, 200);
    effect->m_targetZ = 50;
    // Sixteen frames take in all three bursts of four, on 0 to 3, 6 to 9 and 12 to 15.
    RunScript(effect, 16);
    ASSERT_EQ(effect->m_prims.size(), 12u);
    // The sound comes from x 0 and z 0, not from the target at z 50.
    EXPECT_EQ(s_heard[0].at.x, 0);
    EXPECT_EQ(s_heard[0].at.z, 0);
    // The first ball of the first burst flies straight, so the turns of the others are measured
    // from it.
    const float straight = effect->m_prims[0]->m_angleY;
    for (size_t burst = 0; burst < 3; ++burst)
        for (size_t i = 0; i < 4; ++i) {
            const CEffectPrim* ball = effect->m_prims[burst * 4 + i];
            // The alpha runs 200, 160, 120, 80 and starts again at 200 with each burst.
            EXPECT_EQ(ball->m_alpha, 200 - 40 * float(i)) << burst << " " << i;
            const float turn = burst == 0 ? 0 : burst == 1 ? 5 : -5;
            // The remainder brings the difference into -180 to 180, so an angle stored as 355
            // counts the same as -5.
            EXPECT_NEAR(std::remainder(ball->m_angleY - straight - turn, 360.0f), 0, 1e-3)
                << burst << " " << i;
        }
    EXPECT_EQ(effect->m_prims[4]->m_green, 255);
    EXPECT_EQ(effect->m_prims[8]->m_red, 255);
}

TEST_F(BoltMissile, RingPulsesGrowTwoUnitsEachAndThrowSparksAfterTheFirst) {
    CQelEffect* effect = m_world.Launch(81, 200);
    effect->m_repeatCount = 3;
    // Pulses come on frames 0, 20 and 40, so the 41st frame is needed for the third.
    RunScript(effect, 41);
    std::vector<const CEffectPrim*> rings;
    // Later pulses also launch 5s and 6s, so the rings are picked out by id and stay in launch
    // order.
    for (const CEffectPrim* prim : effect->m_prims)
        if (prim->m_primId == 13) rings.push_back(prim);
    ASSERT_EQ(rings.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The sizes run 11, 13, 15 and 6, 8, 10, so the two grow together and stay 5 apart.
        EXPECT_FLOAT_EQ(rings[i]->m_sizeB, 11 + 2 * float(i));
        EXPECT_FLOAT_EQ(rings[i]->m_sizeA, 6 + 2 * float(i));
    }
}
