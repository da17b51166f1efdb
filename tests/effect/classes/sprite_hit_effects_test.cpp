// The directly created sprite effects: the heal cylinders' sparkles and fades, and the stolen
// sparks' fall and bounce.
#include <gtest/gtest.h>

#include <cmath>

#include "../framework/effect_fixture.h"
#include "effect/classes/heal_sparkle_effect.h"
#include "effect/classes/steal_effect.h"
#include "effect/framework/sprite_particle.h"
#include "freed_effect.h"

using effect_testing::EffectMgrTest;

namespace {

class SpriteHitEffects : public EffectMgrTest {
protected:
    static void Step(CEffect& effect) {
        effect.UpdateParticles();
        ++effect.m_frame;
    }
};

}  // namespace

TEST_F(SpriteHitEffects, HealSparklesLiveThirtyFramesFadeFromTwentyThenFollowTheRings) {
    effect_testing::FreedEffect<CHealSp> heal;
    heal.Init();
    ASSERT_EQ(heal.m_rings.size(), 30u);
    for (int frame = 0; frame < 60; ++frame) Step(heal);
    // One every second frame for thirty frames.
    EXPECT_EQ(heal.m_sparkles.particles.size(), 15u);
    // The oldest has lived 30 frames: alpha 254 until its frame 20, then -25.4 a frame.
    const CSpriteParticle& oldest = *heal.m_sparkles.particles.front();
    EXPECT_EQ(oldest.m_age, 30);
    EXPECT_LE(oldest.m_alpha, 26);
    EXPECT_EQ(heal.m_sparkles.particles.back()->m_alpha, 254);
    for (int frame = 60; frame < 85; ++frame) Step(heal);
    // Past the fade frame the sparkles take the rings' alpha, which is emptying.
    const int32_t ringAlpha = heal.m_ringAlpha;
    EXPECT_LT(ringAlpha, 64);
    for (const CSpriteParticle* s : heal.m_sparkles.particles) EXPECT_EQ(s->m_alpha, ringAlpha);
    for (int frame = 85; frame < 100; ++frame) Step(heal);
    EXPECT_EQ(heal.m_ringAlpha, 0);
    EXPECT_FALSE(heal.IsOwnerAlive());
    heal.FreeParticles();
    EXPECT_TRUE(heal.m_sparkles.particles.empty());
}

TEST_F(SpriteHitEffects, StolenSparksBounceOffTheGroundWithTwoThirdsOfTheirFallAndShrinkToNothing) {
    // Above the sparks' start, so every spark meets it as soon as it falls.
    constexpr float kGround = -12;
    m_actors.groundHeight = kGround;
    effect_testing::FreedEffect<CSteal> steal;
    steal.Init();
    ASSERT_EQ(steal.m_sparks.particles.size(), size_t(CSteal::kSparks));
    int bounces = 0;
    for (int frame = 0; frame < 50; ++frame) {
        std::vector<float> falls;
        for (const CSpriteParticle* s : steal.m_sparks.particles)
            falls.push_back(s->m_data[5] + s->m_data[6]);
        Step(steal);
        for (size_t i = 0; i < falls.size(); ++i) {
            const CSpriteParticle& s = *steal.m_sparks.particles[i];
            if (falls[i] > 0 && s.m_pos.y > kGround) {
                EXPECT_FLOAT_EQ(s.m_data[5], falls[i] / -1.5f);
                ++bounces;
            } else {
                EXPECT_FLOAT_EQ(s.m_data[5], falls[i]);
            }
        }
    }
    EXPECT_GT(bounces, 0);
    for (const CSpriteParticle* s : steal.m_sparks.particles) EXPECT_NEAR(s->m_scale, 0, 1e-3f);
    EXPECT_FALSE(steal.IsOwnerAlive());
}
