// Thrown items: flight lengths by profile and distance, fans, coins and orbs by count, the trailing
// copies, variant colours, and targets out of reach or on the thrower's own spot.
#include <gtest/gtest.h>

#include <cmath>

#include "../framework/effect_fixture.h"
#include "effect/classes/throw_item_effect.h"
#include "effect/framework/effect_mgr.h"

using effect_testing::EffectMgrTest;

namespace {

constexpr int32_t kKinds[] = {298, 299, 308, 539, 541, 600, 613, 614, 615, 616, 914, 980, 981, 982, 983, 989};

class ThrowItem : public EffectMgrTest {
protected:
    ThrowItem() {
        for (int32_t kind : kKinds)
            m_mgr->Register(kind, std::make_unique<CEffectAllocator<CThrowItemEffect>>());
    }
    ~ThrowItem() override { m_mgr->Clear(); }
    // Thrown by the player at the origin toward the other actor standing at (x, y, z).
    CThrowItemEffect* Throw(int32_t kind, float x, float y = 0, float z = 0) {
        m_actor.m_pos.Set(x, y, z);
        m_mgr->Clear();
        return static_cast<CThrowItemEffect*>(m_mgr->CreateEffect(kPlayerId, kind, 0, 0, 0, kActorId));
    }
    effect_testing::LocalRenderer m_local;
};

}  // namespace

TEST_F(ThrowItem, FlightFramesFollowTheProfileAndTheDistance) {
    struct Case {
        int32_t kind;
        float distance;
        int32_t frames;
    };
    constexpr int32_t kBottle = -1;
    // A stone at 199 would need a hundredth step, one past the search, and keeps 0.
    const Case cases[] = {{298, 10, kBottle}, {298, 77, kBottle}, {980, 300, kBottle}, {914, 3, kBottle},
                          {600, 10, 4},       {600, 300, 0},      {308, 197, 99},      {308, 199, 0}};
    for (const Case& c : cases) {
        CThrowItemEffect* effect = Throw(c.kind, c.distance);
        ASSERT_NE(effect, nullptr) << c.kind;
        // Bottles step a 25th of the distance: 25 steps reach only when the float step rounded up.
        const float step = effect->m_particles.at(0)->m_speed;
        const int32_t expected = c.frames != kBottle ? c.frames : 25 * step > c.distance ? 25 : 26;
        EXPECT_EQ(effect->m_flightFrames, expected) << c.kind << " at " << c.distance;
    }
}

TEST_F(ThrowItem, OutOfReachItFadesAtOnceAndOnItsOwnSpotItStaysFinite) {
    CThrowItemEffect* far = Throw(600, 300);
    ASSERT_NE(far, nullptr);
    m_mgr->Process();
    EXPECT_EQ(far->m_particles[0]->m_alpha, 235);
    // Straight above the thrower: one step reaches it, with no horizontal distance to climb over.
    CThrowItemEffect* above = Throw(308, 0, -20);
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->m_flightFrames, 1);
    m_mgr->Process();
    for (const CParticle* p : above->m_particles)
        for (float v : p->m_matrix.m) ASSERT_TRUE(std::isfinite(v));
}

TEST_F(ThrowItem, CopiesLeadTheItemStepByStepEachFainter) {
    CThrowItemEffect* effect = Throw(600, 30);
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->m_particles.size(), 4u);
    m_mgr->Process();
    const int32_t alphas[] = {255, 105, 80, 55};
    for (int c = 0; c < 4; ++c) {
        const CParticle& p = *effect->m_particles[size_t(c)];
        EXPECT_EQ(p.m_alpha, alphas[c]) << c;
        EXPECT_FLOAT_EQ(p.m_move.x, 3.0f * float(c + 1)) << c;
    }
}

TEST_F(ThrowItem, KunaiFanOutAndTurnTheThrowerCoinsAllFlyAtTheTarget) {
    CThrowItemEffect* fan = Throw(981, 0, 0, 40);
    ASSERT_NE(fan, nullptr);
    ASSERT_EQ(fan->m_particles.size(), 8u * 4);
    for (const CParticle* p : fan->m_particles)
        EXPECT_EQ(int32_t(p->m_data[0]), (90 + 45 * p->m_step) % 360) << p->m_step;
    m_player.m_angle = 350;
    m_mgr->Process();
    EXPECT_FLOAT_EQ(m_player.m_angle, 35);
    m_mgr->Process();
    EXPECT_FLOAT_EQ(m_player.m_angle, 80);

    CThrowItemEffect* coins = Throw(982, 0, 0, 40);
    ASSERT_NE(coins, nullptr);
    ASSERT_EQ(coins->m_particles.size(), 10u * 4);
    for (const CParticle* p : coins->m_particles) EXPECT_EQ(int32_t(p->m_data[0]), 90);
    // A lone 983 kunai flies as one of the fan's.
    CThrowItemEffect* lone = Throw(983, 0, 0, 40);
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->m_particles.size(), 4u);
    EXPECT_FLOAT_EQ(lone->m_particles[0]->m_speed, 1.5f);
    EXPECT_FLOAT_EQ(lone->m_particles[0]->m_scale, 3.0f);
}

TEST_F(ThrowItem, OrbsAreThrownOneEachAsManyAsTheOwnerHolds) {
    struct Case {
        int32_t held;
        size_t thrown;
    };
    const Case cases[] = {{0, 0}, {3, 3}, {1000000, 20}, {-5, 0}};
    m_player.m_orbKind = 3;
    for (const Case& c : cases) {
        m_player.m_orbCount = c.held;
        CThrowItemEffect* orbs = Throw(989, 20);
        ASSERT_NE(orbs, nullptr) << c.held;
        EXPECT_EQ(orbs->m_particles.size(), c.thrown) << c.held;
    }
}

TEST_F(ThrowItem, VariantBottlesTakeTheirColours) {
    struct Case {
        int32_t param;
        int16_t red, green, blue;
        int32_t destBlend;
    };
    // -1 means the first variant; one past the list keeps the particle's white.
    const Case cases[] = {{-1, 255, 135, 135, 6}, {1, 255, 135, 135, 6}, {2, 255, 205, 135, 6},
                          {5, 135, 135, 255, 6},  {6, 255, 255, 255, 2}, {7, 255, 255, 255, 6}};
    for (const Case& c : cases) {
        m_actor.m_pos.Set(20, 0, 0);
        m_mgr->Clear();
        CEffect* made = m_mgr->AllocateEffect(299);
        ASSERT_NE(made, nullptr);
        auto* bottle = static_cast<CThrowItemEffect*>(made);
        bottle->m_kind = 299;
        bottle->m_param = c.param;
        bottle->SetTarget(kActorId);
        bottle->Init();
        ASSERT_EQ(bottle->m_particles.size(), 4u);
        const CParticle& p = *bottle->m_particles[0];
        EXPECT_EQ(p.m_red, c.red) << c.param;
        EXPECT_EQ(p.m_green, c.green) << c.param;
        EXPECT_EQ(p.m_blue, c.blue) << c.param;
        EXPECT_EQ(p.m_destBlend, c.destBlend) << c.param;
        bottle->FreeParticles();
        delete bottle;
    }
}

TEST_F(ThrowItem, NothingIsDrawnDuringTheStartDelay) {
    CThrowItemEffect* bottle = Throw(980, 20);
    ASSERT_NE(bottle, nullptr);
    for (int frame = 0; frame < 11; ++frame) {
        m_mgr->Process();
        m_local.renderer.ClearLists();
        bottle->RenderParticles();
        EXPECT_EQ(m_local.renderer.Queued(5).empty(), frame < 10) << frame;
    }
}
