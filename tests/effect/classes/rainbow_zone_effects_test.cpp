// The rainbow, ray, zone and whirl effects: the rainbow's heading from the camera, the rays' start
// ages and rise, the zone's floor circles turning together, and the funnel's fade and lifetime.
#include <gtest/gtest.h>

#include "../framework/effect_fixture.h"
#include "effect/classes/map_magic_zone_effect.h"
#include "effect/classes/rainbow_effect.h"
#include "effect/classes/red_line_effect.h"
#include "effect/classes/rotate_bg_effect.h"
#include "frames_until_gone.h"
#include "math/trig_tables.h"

using effect_testing::EffectMgrTest;

namespace {

using RainbowZoneEffects = EffectMgrTest;

}  // namespace

TEST_F(RainbowZoneEffects, TheRainbowStandsInThePlaneTheCameraFacedAtItsStart) {
    struct Case {
        float longitude;
        bool alongX;  // D = (1, 0): every point at z 0; D = (0, -1): every point at x 0
    };
    for (const Case c : {Case{0, true}, Case{90, false}}) {
        m_camera.longitude = c.longitude;
        CRainbowEffect rainbow;
        rainbow.Init();
        ASSERT_EQ(rainbow.m_bands.size(), 147u);
        EXPECT_EQ(rainbow.m_lifetime, 300);
        // The camera turning later leaves the arch where it was.
        m_camera.longitude = 200;
        for (int frame = 0; frame < 30; ++frame) rainbow.UpdateParticles();
        for (const CParticle* p : rainbow.m_bands) {
            if (p->m_index == 0) continue;
            for (const TLVertex& v : p->m_corners) EXPECT_NEAR(c.alongX ? v.z : v.x, 0, 1e-4f) << c.longitude;
        }
        // Band 2, segment 10 at frame 29: theta = 90 + 30, its outer point 0.9 * 50 out and twice up.
        const CParticle& p = *rainbow.m_bands[2 * 21 + 10];
        const float across = 0.9f * 50 * CosDeg(120);
        EXPECT_NEAR(c.alongX ? p.m_corners[1].x : -p.m_corners[1].z, across, 1e-3f);
        EXPECT_NEAR(p.m_corners[1].y, 2 * 0.9f * 50 * SinDeg(120), 1e-3f);
        EXPECT_EQ(p.m_alpha, 30);
        EXPECT_EQ(p.m_green, 255);
        EXPECT_EQ(p.m_blue, 0);
        rainbow.FreeParticles();
    }
}

TEST_F(RainbowZoneEffects, ARayStaysFlatUntilAge100AndStandsFullHeightAt115) {
    CRedLineEffect rays;
    rays.Init();
    ASSERT_EQ(rays.m_rays.size(), 176u);
    EXPECT_EQ(rays.m_lifetime, 999);
    for (const CParticle* p : rays.m_rays) {
        EXPECT_GE(p->m_age, 60);
        EXPECT_LE(p->m_age, 99);
    }
    struct Case {
        int32_t startAge;
        int flatUpdates;
    };
    const Case cases[] = {{99, 2}, {60, 41}};
    // Ray 0 of set 0 and ray 1 of set 1 get the start ages of the case.
    for (size_t k = 0; k < 2; ++k)
        for (size_t i = 0; i < 22; ++i) rays.m_rays[k * 110 + i]->m_age = cases[k].startAge;
    for (int n = 0; n <= 41; ++n) {
        rays.UpdateParticles();
        for (size_t k = 0; k < 2; ++k) {
            const float y = rays.m_rays[k * 110 + 6]->m_corners[1].y;
            if (n < cases[k].flatUpdates) {
                EXPECT_EQ(y, 0) << cases[k].startAge << " update " << n;
            } else if (n == cases[k].flatUpdates) {
                EXPECT_NEAR(y, -120 * SinDeg(6), 1e-4f) << cases[k].startAge;
            }
        }
    }
    rays.FreeParticles();
}

TEST_F(RainbowZoneEffects, TheZoneFloorCirclesStart45DegreesApartAndTurnTogether) {
    CMapMagicZoneEffect zone;
    zone.Init();
    ASSERT_EQ(zone.m_floorCircles.size(), 2u);
    ASSERT_EQ(zone.m_glints.size(), 2u);
    ASSERT_EQ(zone.m_rings.size(), 66u);
    for (int frame = 0; frame < 10; ++frame) zone.UpdateParticles();
    struct Case {
        size_t circle;
        int32_t angle;
        float height;
    };
    for (const Case c : {Case{0, 10, -0.5f}, Case{1, 55, -0.4f}}) {
        const CParticle& p = *zone.m_floorCircles[c.circle];
        EXPECT_EQ(p.m_angle, float(c.angle));
        // Corners 0, 1, 3, 2 go round the circle of radius 27.
        const int order[4] = {0, 1, 3, 2};
        for (int quarter = 0; quarter < 4; ++quarter) {
            const TLVertex& v = p.m_corners[order[quarter]];
            EXPECT_NEAR(v.x, 27 * CosDeg(c.angle + 90 * quarter), 1e-4f) << c.circle;
            EXPECT_NEAR(v.z, 27 * SinDeg(c.angle + 90 * quarter), 1e-4f) << c.circle;
            EXPECT_EQ(v.y, c.height);
        }
    }
    EXPECT_TRUE(zone.IsOwnerAlive());
    zone.FreeParticles();
}

TEST_F(RainbowZoneEffects, TheFunnelFadesInTo41ByFrame40AndHoldsItUntilItEnds) {
    constexpr int32_t kTestKind = 59992;
    m_mgr->Register(kTestKind, std::make_unique<CEffectAllocator<CRotateBgEffect>>());
    auto* whirl = static_cast<CRotateBgEffect*>(m_mgr->CreateEffect(0, kTestKind, 0, 0, 0, 0));
    ASSERT_NE(whirl, nullptr);
    ASSERT_EQ(whirl->m_funnel.size(), 20u);
    ASSERT_EQ(whirl->m_clouds.size(), 84u);
    for (int frame = 0; frame <= 40; ++frame) m_mgr->Process();
    for (const CParticle* p : whirl->m_funnel) EXPECT_EQ(p->m_alpha, 41);
    // The funnel's quads stack downward from 30 above the ground, 5 apart.
    EXPECT_FLOAT_EQ(whirl->m_funnel[9]->m_matrix.m[10], -30 + 9 * 5);
    for (int frame = 41; frame <= 59; ++frame) m_mgr->Process();
    for (const CParticle* p : whirl->m_funnel) EXPECT_EQ(p->m_alpha, 41);
    EXPECT_EQ(effect_testing::FramesUntilGone(*m_mgr, 0, kTestKind), 1);
}
