// Orbiting effects: orb counts and their starting angles, the wrap above 360, the fog look, a wild
// count bounded; the whirling item still at first, its trail behind, its owner turning along.
#include <gtest/gtest.h>

#include "../framework/effect_fixture.h"
#include "effect/classes/energy_orb_effect.h"
#include "effect/classes/rotate_item_effect.h"

using effect_testing::EffectMgrTest;

namespace {

constexpr int32_t kFireOrbs = 735, kFog = 1005, kWhirl = 984;

class OrbitEffects : public EffectMgrTest {
protected:
    OrbitEffects() {
        for (int32_t kind : {228, kFireOrbs, 736, 737, 738, kFog})
            m_mgr->Register(kind, std::make_unique<CEffectAllocator<CEnergyOrbEffect>>());
        m_mgr->Register(kWhirl, std::make_unique<CEffectAllocator<CRotateItemEffect>>());
    }
    ~OrbitEffects() override { m_mgr->Clear(); }
    CEnergyOrbEffect* Orbs(int32_t kind, int32_t count) {
        m_mgr->Clear();
        auto* orbs = static_cast<CEnergyOrbEffect*>(m_mgr->CreateEffect(kPlayerId, kind, 0, 0, 0, 0));
        if (orbs) orbs->SetOrbCount(count);
        return orbs;
    }
};

}  // namespace

TEST_F(OrbitEffects, OrbsStartEvenlySpacedByWholeDivision) {
    struct Case {
        int32_t count;
        size_t particles;
    };
    // A count the server sends far too large is held to twenty orbs.
    const Case cases[] = {{0, 0}, {-3, 0}, {7, 14}, {1000000, 2 * CEnergyOrbEffect::kMaxOrbs}};
    for (const Case& c : cases) {
        CEnergyOrbEffect* orbs = Orbs(kFireOrbs, c.count);
        ASSERT_NE(orbs, nullptr);
        ASSERT_EQ(orbs->m_particles.size(), c.particles) << c.count;
    }
    CEnergyOrbEffect* seven = Orbs(kFireOrbs, 7);
    for (const CParticle* p : seven->m_particles) EXPECT_FLOAT_EQ(p->m_angle, float(51 * p->m_step));
    // The same count again makes nothing more.
    seven->SetOrbCount(7);
    EXPECT_EQ(seven->m_particles.size(), 14u);
}

TEST_F(OrbitEffects, AnAngleOfExactly360IsKeptOneFrame) {
    CEnergyOrbEffect* orbs = Orbs(kFireOrbs, 1);
    ASSERT_NE(orbs, nullptr);
    CParticle& core = *orbs->m_particles[0];
    core.m_angle = 359.25f;
    orbs->MoveOrb(core, CEnergyOrbEffect::CameraTurns());
    EXPECT_FLOAT_EQ(core.m_angle, 360);
    orbs->MoveOrb(core, CEnergyOrbEffect::CameraTurns());
    EXPECT_FLOAT_EQ(core.m_angle, 0.75f);
}

TEST_F(OrbitEffects, FogCirclesSlowlyAtAFixedHeightAndTheCoreOutgrowsItsHalo) {
    CEnergyOrbEffect* fog = Orbs(kFog, 10);
    ASSERT_NE(fog, nullptr);
    ASSERT_EQ(fog->m_particles.size(), 20u);
    CParticle& core = *fog->m_particles[0];
    CParticle& halo = *fog->m_particles[1];
    EXPECT_FLOAT_EQ(core.m_scale, 6.0f);
    EXPECT_EQ(core.m_destBlend, 6);
    EXPECT_EQ(halo.m_destBlend, 6);
    const float start = core.m_angle;
    m_mgr->Process();
    EXPECT_FLOAT_EQ(core.m_angle, start + 0.25f);
    // Spin 0 keeps the phase: the height is exactly the fog's, the pulse and bob fixed.
    EXPECT_FLOAT_EQ(core.m_matrix.m[10], -8.0f);
    EXPECT_GT(core.m_matrix.m[0], halo.m_matrix.m[0]);
}

TEST_F(OrbitEffects, TheWhirlingItemWaitsFiveFramesThenLeadsItsTrail) {
    m_player.m_angle = 0;
    auto* whirl = static_cast<CRotateItemEffect*>(m_mgr->CreateEffect(kPlayerId, kWhirl, 0, 0, 0, 0));
    ASSERT_NE(whirl, nullptr);
    ASSERT_EQ(whirl->m_particles.size(), 4u);
    for (int frame = 0; frame < CRotateItemEffect::kStillFrames; ++frame) m_mgr->Process();
    for (const CParticle* p : whirl->m_particles) {
        EXPECT_TRUE(p->m_matrix.IsIdentity());
        EXPECT_FLOAT_EQ(p->m_angle, 360);
    }
    EXPECT_FLOAT_EQ(m_player.m_angle, 0);
    // Lead at 342 puts the next frame's lead at 0, its copies at 355, 350 and 345.
    whirl->m_particles[0]->m_angle = 342;
    m_mgr->Process();
    const float angles[] = {0, 355, 350, 345};
    const int32_t alphas[] = {255, 105, 80, 55};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(whirl->m_particles[i]->m_angle, angles[i]) << i;
        EXPECT_EQ(whirl->m_particles[i]->m_alpha, alphas[i]) << i;
    }
    EXPECT_FLOAT_EQ(m_player.m_angle, 18);
}
