// The thrown sprite and stone scripts: the walking stone line, the seeking sparks and the water ball.
#include <gtest/gtest.h>

#include <cmath>

#include "clip_scripts_fixture.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "row_script.h"

using clip_scripts_testing::ClipWorld;

namespace {

// Fixture for scripts that aim at a point. Pointed() sets the target before the first pass, so the
// script already has its distance and direction on frame 0.
class ThrownSprites : public ClipWorld {
protected:
    // An effect on the owner at the origin pointed at (x, z).
    CQelEffect* Pointed(int32_t id, float x, float z) {
        CQelEffect* effect = m_world.Launch(id, 100);
        effect->m_targetX = x;
        effect->m_targetZ = z;
        return effect;
    }
};

// Length over the ground only, leaving out y, so the walked distance can be checked apart from the
// height.
float Flat(const Vector3d& v) { return std::hypot(v.x, v.z); }

}  // namespace

// Ten passes cover frames 0 to 9, and a stone every third frame gives 0, 3, 6 and 9, hence four. A
// distance of exactly 2.5 already counts as within reach.
TEST_F(ThrownSprites, StoneLineStopsWithinReachOfItsTarget) {
    struct Case {
        float targetX;
        size_t stones;
    };
    // Its own position never moves: within 2.5 it lays the one stone of frame 0.
    for (const Case& c : {Case{2.5f, 1}, Case{2.6f, 4}, Case{0, 1}}) {
        SCOPED_TRACE(c.targetX);
        CQelEffect* effect = Pointed(123, c.targetX, 0);
        for (int i = 0; i < 10; ++i) m_world.Pass();
        EXPECT_EQ(effect->m_prims.size(), c.stones);
    }
}

TEST_F(ThrownSprites, StoneLineWalksTowardsItsTargetThreeStepsPerStone) {
    CQelEffect* effect = Pointed(123, 0, 60);
    for (int i = 0; i < 7; ++i) m_world.Pass();
    ASSERT_EQ(effect->m_prims.size(), 3u);
    // The walk takes a step before it lays a stone, so the stones of frames 0, 3 and 6 lie after
    // 1, 4 and 7 steps. At 2 units a step that is 2, 8 and 14 units out.
    const float steps[] = {1, 4, 7};
    for (size_t i = 0; i < 3; ++i) {
        const Vector3d& at = effect->m_prims[i]->m_ownerOffset;
        EXPECT_NEAR(Flat(at), 2 * steps[i], 1e-3f) << "stone " << i;
        EXPECT_NEAR(at.y, 20, 1e-4f);
        EXPECT_GT(at.z, 0) << "stone " << i;
    }
    // Three stones, yet one sound for the whole line.
    EXPECT_EQ(Heard(), std::vector<std::string>{"effect\\EF_RimeLancer.wav"});
}

// The roll starts at -90 and grows by 90 for each spark of the same pass: effect 217 gets -90, 0
// and 90, while 1052 has just the first. Speed comes from the target's distance: 30 / 60 * 2 = 1.
TEST_F(ThrownSprites, SeekingSparksRollOneByOneFromMinusNinety) {
    CQelEffect* lone = Pointed(1052, 0, 30);
    m_world.Pass();
    ASSERT_EQ(lone->m_prims.size(), 1u);
    const CEffectPrim* spark = lone->m_lastPrim;
    EXPECT_EQ(spark->m_angleZ, -90);
    EXPECT_EQ(spark->m_red, 250);
    EXPECT_EQ(spark->m_blue, 100);
    EXPECT_EQ(spark->m_elementCount, 7);
    EXPECT_FLOAT_EQ(spark->m_speed, 30.0f / 60 * 2);

    CQelEffect* fan = Pointed(217, 0, 30);
    m_world.Pass();
    ASSERT_EQ(fan->m_prims.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fan->m_prims[size_t(i)]->m_angleZ, float(-90 + 90 * i));
        EXPECT_EQ(fan->m_prims[size_t(i)]->m_blue, 250);
    }
}

// Speed is the distance divided by the 40 frames of life: 40 gives 1, and a target at -100 gives
// 2.5, positive because a distance has no sign. A target at 0 gives speed 0, and the rise is the
// same in every case.
TEST_F(ThrownSprites, WaterBallArrivesOnItsLastFrameWhateverTheDistance) {
    struct Case {
        float targetZ, speed;
    };
    for (const Case& c : {Case{0, 0}, Case{40, 1}, Case{-100, 2.5f}}) {
        SCOPED_TRACE(c.targetZ);
        CQelEffect* effect = Pointed(117, 0, c.targetZ);
        RunRowScript(*effect);
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* ball = effect->m_lastPrim;
        EXPECT_EQ(ball->m_duration, 40);
        EXPECT_FLOAT_EQ(ball->m_speed, c.speed);
        EXPECT_FLOAT_EQ(ball->m_riseAccel, -3.5f / 40 * 2);
        EXPECT_EQ(ball->m_elementCount, 12);
    }
}

TEST_F(ThrownSprites, StoneBurstShakesOnceAndLaysTwentyFiveStones) {
    CQelEffect* effect = m_world.Launch(142);
    // Read before the first pass, because the script itself adds 50 to it.
    const int32_t tableLife = effect->m_duration;
    // Two passes show that the work is done once: repeating it would give 50 stones, a second
    // message and another 50 frames.
    m_world.Pass();
    m_world.Pass();
    EXPECT_EQ(effect->m_duration, tableLife + 50);
    EXPECT_EQ(effect->m_prims.size(), 25u);
    ASSERT_EQ(m_world.host.modeMessages.size(), 1u);
    EXPECT_EQ(m_world.host.modeMessages[0].message, 122);
}
