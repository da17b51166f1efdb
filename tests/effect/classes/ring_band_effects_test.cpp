// The ring walls and the map chain: the wall's height through its rise and sink, its lifetime, the
// pillars' staggered rise, the chain's second pass fading out and back, and its script tuning.
#include <gtest/gtest.h>

#include "../framework/effect_fixture.h"
#include "effect/classes/map_chain_effect.h"
#include "effect/classes/ring_wall_effects.h"

using effect_testing::EffectMgrTest;

namespace {

class RingBandEffects : public EffectMgrTest {
protected:
    RingBandEffects() {
        m_mgr->Register(CVeldaChantEffect::kKind, std::make_unique<CEffectAllocator<CVeldaChantEffect>>());
        m_mgr->Register(CMapChainEffect::kKind, std::make_unique<CEffectAllocator<CMapChainEffect>>());
    }
    ~RingBandEffects() override { m_mgr->Clear(); }
};

// The drawn height of a wall segment: the far length 120 times the matrix's vertical scale.
float DrawnWallHeight(const CParticle& p) { return 120 * p.m_matrix.m[4]; }

}  // namespace

TEST_F(RingBandEffects, TheChantWallRisesSinksFromFrame141AndEndsAfterItsLifetime) {
    CEffect* wall = m_mgr->CreateEffect(0, CVeldaChantEffect::kKind, 0, 0, 0, 0);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->m_lifetime, 350);
    const auto& segments = static_cast<CVeldaChantEffect*>(wall)->m_particles;
    ASSERT_EQ(segments.size(), 22u);
    struct Case {
        int32_t frame;
        float height;
    };
    // Frame 141 restarts from the unchanged far length: 120 - 0.5 - 1.2.
    const Case cases[] = {{19, 1.32f}, {110, 158.4f}, {141, 118.3f * 1.32f}};
    int32_t done = 0;
    for (const Case& c : cases) {
        for (; done <= c.frame; ++done) m_mgr->Process();
        for (const CParticle* p : segments) EXPECT_NEAR(DrawnWallHeight(*p), c.height, 0.01f) << c.frame;
    }
    for (; done < 350; ++done) m_mgr->Process();
    EXPECT_TRUE(m_mgr->HasEffect(0, CVeldaChantEffect::kKind));
    m_mgr->Process();
    EXPECT_FALSE(m_mgr->HasEffect(0, CVeldaChantEffect::kKind));
}

TEST_F(RingBandEffects, PillarRowsRiseThirtyFramesApartTheLastRowFirst) {
    CMappillarEffect pillars;
    pillars.Init();
    ASSERT_EQ(pillars.m_particles.size(), 88u);
    // Row r is at frame k + 30 r at update k: row 3 passes frame 200 at update 111, row 2 at 141.
    for (int update = 0; update <= 111; ++update) pillars.UpdateParticles();
    EXPECT_GT(DrawnWallHeight(*pillars.m_particles[3 * 22 + 5]), 0);
    EXPECT_EQ(DrawnWallHeight(*pillars.m_particles[2 * 22 + 5]), 0);
    pillars.FreeParticles();
}

TEST_F(RingBandEffects, TheSecondPassFadesOutFromFrame251AndBackFrom600) {
    auto* chain = static_cast<CMapChainEffect*>(m_mgr->CreateEffect(0, CMapChainEffect::kKind, 0, 0, 0, 0));
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->m_particles.size(), 1260u);
    const CParticle& firstPass = *chain->m_particles[5 * 21 + 3];
    const CParticle& secondPass = *chain->m_particles[6 * 21 + 3];
    ASSERT_EQ(secondPass.m_step, 6);
    struct Case {
        int32_t frame;
        int32_t alpha;
    };
    const Case cases[] = {{250, 255}, {251, 252}, {335, 0}, {599, 0}, {600, 3}};
    int32_t done = 0;
    for (const Case& c : cases) {
        for (; done <= c.frame; ++done) chain->UpdateParticles();
        EXPECT_EQ(secondPass.m_alpha, c.alpha) << c.frame;
        EXPECT_EQ(firstPass.m_alpha, 255) << c.frame;
    }
}

TEST_F(RingBandEffects, ScriptWordsRetuneEveryChainParticle) {
    auto* chain = static_cast<CMapChainEffect*>(m_mgr->CreateEffect(0, CMapChainEffect::kKind, 0, 0, 0, 0));
    ASSERT_NE(chain, nullptr);
    for (int i = 0; i < 3; ++i) chain->UpdateParticles();
    ASSERT_TRUE(chain->SetScriptFloat(15, 6.5f));
    ASSERT_TRUE(chain->SetScriptFloat(16, 20));
    ASSERT_TRUE(chain->SetScriptInt(19, 90));
    ASSERT_TRUE(chain->SetScriptFloat(21, -30));
    ASSERT_TRUE(chain->SetScriptFloat(22, 2));
    chain->SetupParticles();
    for (const CParticle* p : chain->m_particles) {
        ASSERT_EQ(p->m_speed, 6.5f);
        ASSERT_EQ(p->m_scale, 20);
        ASSERT_EQ(p->m_alpha, 90);
        ASSERT_EQ(p->m_data[2], -30);
        ASSERT_EQ(p->m_destBlend, 7);
        ASSERT_EQ(p->m_age, 0);
    }
    // The first pass takes its own blend back when drawn.
    chain->RenderParticles();
    EXPECT_EQ(chain->m_particles[22]->m_destBlend, 6);
}
