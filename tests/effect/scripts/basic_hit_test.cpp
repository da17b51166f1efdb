// The basic hit, aura and bolt scripts: what each launches on which frame, the facing angle, the
// reduced-effect maps, the spirit-lash beat and the healing columns' own length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clip_scripts_fixture.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/basic_hit_scripts.h"

using clip_scripts_testing::ClipWorld;

namespace {

class BasicHit : public ClipWorld {
protected:
    // Runs the effect's script frame after frame, its primitives held still; the primitive ids each
    // frame launched, by frame.
    std::vector<std::vector<int32_t>> Launched(CQelEffect* effect, int frames) {
        std::vector<std::vector<int32_t>> byFrame;
        for (int i = 0; i < frames; ++i) {
            const size_t before = effect->m_prims.size();
            // OnProcess runs the script and counts the frame. The world is not passed, so earlier
            // primitives stay in m_prims and the new ones are those from before onwards.
            effect->OnProcess();
            std::vector<int32_t> ids;
            for (size_t p = before; p < effect->m_prims.size(); ++p)
                ids.push_back(effect->m_prims[p]->m_primId);
            // A frame without launches still gets its empty list, so the index stays the frame
            // number.
            byFrame.push_back(ids);
        }
        return byFrame;
    }
};

}  // namespace

TEST_F(BasicHit, TheHitBurstThrowsItsFansOnlyWhereEffectsAreNotReduced) {
    for (uint8_t reduced : {0, 1}) {
        m_kept.Keep(g_clientContext.GameOptionFlags().m_isMinEffect) = reduced;
        CQelEffect* effect = m_world.Launch(0);
        const auto byFrame = Launched(effect, 5);
        // The 13 comes first in both settings, and the reduced one drops the two 5s and two 6s.
        // The order is compared too.
        const std::vector<int32_t> expected =
            reduced ? std::vector<int32_t>{13} : std::vector<int32_t>{13, 5, 5, 6, 6};
        EXPECT_EQ(byFrame[0], expected);
        for (int frame = 1; frame < 5; ++frame) EXPECT_TRUE(byFrame[size_t(frame)].empty()) << frame;
        EXPECT_TRUE(Heard().empty());
    }
}

// Which lens each spark shows is told apart on a display, where textures are made (the drawing tests).
TEST_F(BasicHit, HitSparksMakeAnEightPointStar) {
    for (bool blue : {false, true}) {
        CQelEffect* effect = m_world.Launch(1);
        // The heard sounds gather over both rounds of the loop. Without clearing them, the second
        // round would find two sounds where one is expected.
        s_heard.clear();
        // The blue sparks are made by calling the function directly, the others by the effect's
        // own script.
        if (blue)
            ProcessHitSparks(*effect, true);
        else
            effect->OnProcess();
        ASSERT_EQ(effect->m_prims.size(), 8u);
        for (size_t i = 0; i < 8; ++i) {
            const CEffectPrim* spark = effect->m_prims[i];
            EXPECT_EQ(spark->m_primId, 0);
            EXPECT_EQ(spark->m_textures.size(), 1u);
            // The sparks stand 45 degrees apart and each may stray 15 either way, so spark 1 lies
            // from 30 up to but not including 60. Neighbours keep at least 15 degrees between
            // their ranges and the eight points stay distinct.
            const float o = 45.0f * float(i);
            EXPECT_GE(spark->m_angleZ, o - 15) << i;
            EXPECT_LT(spark->m_angleZ, o + 15) << i;
            EXPECT_EQ(spark->m_alpha, 0);
            EXPECT_EQ(spark->m_red, blue ? 120 : 255);
        }
        EXPECT_EQ(Heard(), std::vector<std::string>{"effect\\EF_hit2.wav"});
    }
}

TEST_F(BasicHit, SpiritLashBoltsKeepTheBeatOfTheirLevel) {
    // Bolts come every eleven frames from frame 6, so five of them end on 6 + 4 * 11 = 50. Three
    // bolts are spread by 90 degrees from 0, five by 45 from -45, and a single one stands at 1.
    struct Case {
        const char* what;
        intptr_t level;  // -1: no level message
        std::vector<int> frames;
        std::vector<float> angles;
    } cases[] = {
        {"level 3", 3, {6, 17, 28}, {0, 90, 180}},
        {"level 5", 5, {6, 17, 28, 39, 50}, {-45, 0, 45, 90, 135}},
        {"level 1", 1, {6}, {1}},
        {"no level given is level 1", -1, {6}, {1}},
        {"a level past 5 is level 1", 9, {6}, {1}},
    };
    for (int32_t id : {15, 451})
        for (const Case& c : cases) {
            CQelEffect* effect = m_world.Launch(id);
            // Message 44 carries the level and must arrive before the first frame. With -1 it is
            // not sent, so the script falls back on its own level.
            if (c.level >= 0) effect->SendMsg(nullptr, 44, c.level, 0, 0, 0);
            effect->m_targetX = 30;
            // Sixty frames go past the fifth bolt on frame 50, so a sixth on frame 61 would be
            // missed, but any extra bolt before that shows up.
            const auto byFrame = Launched(effect, 60);
            std::vector<int> frames;
            for (size_t f = 0; f < byFrame.size(); ++f)
                if (!byFrame[f].empty()) frames.push_back(int(f));
            EXPECT_EQ(frames, c.frames) << id << " " << c.what;
            // Stops the test on a wrong count, since the loop below indexes m_prims by the
            // expected angles.
            ASSERT_EQ(effect->m_prims.size(), c.angles.size()) << id << " " << c.what;
            for (size_t b = 0; b < c.angles.size(); ++b) {
                const CEffectPrim* bolt = effect->m_prims[b];
                EXPECT_EQ(bolt->m_primId, 8);
                EXPECT_EQ(bolt->m_angleZ, c.angles[b]) << id << " " << c.what;
                // Thirty units off, the bolt arrives on its fortieth frame.
                EXPECT_FLOAT_EQ(bolt->m_speed, 30.0f / 40) << id << " " << c.what;
            }
            m_world.host.DeleteOwnedObject(effect);
        }
}

TEST_F(BasicHit, HealingColumnsLastAHundredFramesAndClimbingRingsKeepTheirBeat) {
    for (int32_t id : {7, 14}) {
        CQelEffect* effect = m_world.Launch(id);
        int passes = 0;
        // The whole world is passed here, so the effect is removed when it ends and Alive can
        // tell. The limit keeps an endless effect from hanging the test.
        while (m_world.Alive(effect) && passes < 1000) {
            m_world.Pass();
            ++passes;
        }
        EXPECT_EQ(passes, 100) << id;
    }

    CQelEffect* climbing = m_world.Launch(8);
    s_nextRand = 150;  // the first sparkle draws k = 1
    const auto byFrame = Launched(climbing, 41);
    // On frame 0 the ring (12) is launched before the sparkle (7), so the first sparkle is at
    // index 1.
    const CEffectPrim* sparkle = climbing->m_prims[1];
    EXPECT_FLOAT_EQ(sparkle->m_radius, 1.7f);
    EXPECT_EQ(sparkle->m_angleYSpeed, 6);
    // Rings come every twentieth frame and sparkles every second one. Frame 40 must give 12 and
    // then 7, frame 10 a lone 7, and odd frames nothing.
    for (size_t f = 0; f < byFrame.size(); ++f) {
        std::vector<int32_t> expected;
        if (f % 20 == 0) expected.push_back(12);
        if (f % 2 == 0) expected.push_back(7);
        EXPECT_EQ(byFrame[f], expected) << f;
    }
}

TEST_F(BasicHit, TheFacingAngleTurnsFansTowardsTheOwnersFront) {
    CQelEffect* effect = m_world.Launch(0);
    const struct {
        float heading;
        int32_t facing;
    } cases[] = {{0, 180}, {90.5f, 89}, {180, 0}, {270, 270}, {359, 181}};
    // The result is 180 less the heading, brought into 0 to 359 and cut to a whole number: 90.5
    // leaves 89.5 and so 89, 270 leaves -90 and so 270, 359 leaves -179 and so 181.
    for (const auto& c : cases) {
        m_world.owner.m_angle = c.heading;
        EXPECT_EQ(effect->FacingAngle(), c.facing) << c.heading;
    }
}
