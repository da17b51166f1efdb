// The particle sprite scripts: the ring wave's cycle and spark radii, the column's shrinking life,
// the cloud's keys and the flash's pillars and screen point.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "row_script.h"

using clip_scripts_testing::ClipWorld;

using ParticleSprites = ClipWorld;

// The ring wave is entered once at its first frame and once at 145, and both must give frame 0 and
// the same three launches. The frame is written by hand, so the fold shows within a single script
// run.
TEST_F(ParticleSprites, RingWaveFoldsFrame145BackToFrameZero) {
    CQelEffect* effect = m_world.Launch(61);
    const std::set<int32_t> launchKinds = {12, 7};
    for (int32_t start : {0, 145}) {
        SCOPED_TRACE(start);
        effect->m_frame = start;
        // Both starts use the same effect and its primitives pile up, so the checks index from the
        // count taken before the run.
        const size_t before = effect->m_prims.size();
        RunRowScript(*effect);
        EXPECT_EQ(effect->m_frame, 0);
        ASSERT_EQ(effect->m_prims.size(), before + 3);
        EXPECT_EQ(effect->m_prims[before]->m_duration, 158);
        EXPECT_EQ(effect->m_prims[before + 1]->m_duration, 80);
        EXPECT_EQ(effect->m_prims[before + 2]->m_duration, 130);
    }
    // Run by the world past its table duration, it never counts above the cycle.
    for (int i = 0; i < 400; ++i) {
        // 400 passes carry the effect through the cycle more than twice, so a fold that worked
        // only the first time would show.
        m_world.Pass();
        ASSERT_TRUE(m_world.Alive(effect));
        ASSERT_LE(effect->m_frame, 145);
    }
}

TEST_F(ParticleSprites, RingWaveSparksTakeOneOfTwoRadii) {
    struct Case {
        int rand;
        float radius;
    };
    // The draws sit on both sides of each edge: 0 and 99 give 5.0, 100 and 199 give 5.75, and 200
    // is back at 5.0. That fits a whole-number draw / 100 whose odd results add 0.75.
    for (const Case& c :
         {Case{0, 5.0f}, Case{99, 5.0f}, Case{100, 5.75f}, Case{199, 5.75f}, Case{200, 5.0f}}) {
        SCOPED_TRACE(c.rand);
        CQelEffect* effect = m_world.Launch(61);
        effect->m_frame = 10;  // a spark frame without rings
        s_nextRand = c.rand;
        RunRowScript(*effect);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        EXPECT_EQ(effect->m_lastPrim->m_radius, c.radius);
        EXPECT_FLOAT_EQ(effect->m_lastPrim->m_scale, 0.7f);
    }
}

TEST_F(ParticleSprites, ColumnShortensItsLifeAndEndsOnItsLastLaunch) {
    CQelEffect* effect = m_world.Launch(72);
    int passes = 0;
    // Alive is asked before the body reads the effect, which must not be touched once the world
    // has ended it. The cap of 600 stops the loop if it never ends.
    while (m_world.Alive(effect) && passes < 600) {
        if (effect->m_frame == 245) {
            EXPECT_EQ(effect->m_duration, 260);
        }
        // This is read before the pass that runs frame 250, so that frame's launch is not yet
        // counted.
        if (effect->m_frame == 250) {
            EXPECT_EQ(effect->m_prims.size(), 25u);
        }
        m_world.Pass();
        // Frames 0 to 250 inclusive are 251 passes.
        ++passes;
    }
    // The 26th launch, on frame 250, is the effect's last frame.
    EXPECT_EQ(passes, 251);
}

TEST_F(ParticleSprites, CloudSetsItsOwnLifeAndGlitterKeys) {
    CQelEffect* effect = m_world.Launch(45);
    m_world.Pass();
    m_world.Pass();
    ASSERT_EQ(effect->m_prims.size(), 1u);
    const CEffectPrim* cloud = effect->m_lastPrim;
    EXPECT_EQ(effect->m_duration, 140);
    // Masking asks that both bits be set and leaves other flags free.
    EXPECT_EQ(cloud->m_flags & 0x84u, 0x84u);
    EXPECT_EQ(cloud->m_keyFrames, (std::vector<float>{40, 100}));
    EXPECT_EQ(cloud->m_keyValues, (std::vector<float>{120, 0}));
    EXPECT_EQ(cloud->m_keyMaxAlpha, (std::vector<float>{200, 80}));
    EXPECT_GE(cloud->m_scale, 0.3f);
    EXPECT_LE(cloud->m_scale, 0.99f);
}

TEST_F(ParticleSprites, FlashLaunchesOnceAndFollowsTheOwnerOnScreenEveryFrame) {
    CQelEffect* effect = m_world.Launch(99);
    m_world.Pass();
    ASSERT_EQ(effect->m_prims.size(), 21u);
    EXPECT_EQ(effect->m_prims[0]->m_flags, 0x41u);
    EXPECT_EQ(effect->m_prims[0]->m_primId, 15);
    EXPECT_EQ(Heard(), std::vector<std::string>{"effect\\fowler_flasher.wav"});
    const float firstX = effect->m_screenX;
    // The owner moves after the launch, so a larger screen x can only come from a point worked out
    // again on the second pass.
    m_world.owner.m_pos.x += 10;
    m_world.Pass();
    EXPECT_GT(effect->m_screenX, firstX);
    EXPECT_EQ(effect->m_prims.size(), 21u);
    EXPECT_EQ(Heard().size(), 1u);
}
