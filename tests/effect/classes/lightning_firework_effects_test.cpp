// The lightning, light-sphere and firework effects: the first bolt's frame and crackle, the ground
// heading of a direction, the sphere's life, and the rockets' delayed bursts and twinkles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../framework/effect_fixture.h"
#include "effect/classes/electric_effect.h"
#include "effect/classes/firework_effect.h"
#include "effect/classes/light_sphere_effect.h"
#include "freed_effect.h"

using effect_testing::EffectMgrTest;

namespace {

class LightEffects : public EffectMgrTest {
protected:
    static void Step(CEffect& effect) {
        effect.UpdateParticles();
        ++effect.m_frame;
    }
    size_t DrawnQuads(CEffect& effect) {
        m_local.renderer.ClearLists();
        effect.RenderParticles();
        return m_local.renderer.Queued(5).size();
    }
    effect_testing::LocalRenderer m_local;
    testing_support::ActorClock m_clock;
};

}  // namespace

TEST_F(LightEffects, AngleOfGivesTheWholeDegreeHeadingOnTheGround) {
    // Headings between whole degrees: the first whole degree whose cosine the direction reaches,
    // mirrored for the negative z half.
    struct Case {
        double heading;
        int32_t degrees;
    };
    const Case cases[] = {{0, 0}, {30.5, 31}, {90.5, 91}, {180, 180}, {200.5, 200}, {300.5, 300}};
    for (const Case& c : cases) {
        const double radians = c.heading * 3.14159265358979 / 180;
        const float dx = float(3 * std::cos(radians)), dz = float(3 * std::sin(radians));
        EXPECT_EQ(CElectricEffect::AngleOf(dx, dz), c.degrees) << c.heading;
    }
    // Two equal points have no heading.
    EXPECT_EQ(CElectricEffect::AngleOf(0, 0), 0);
}

TEST_F(LightEffects, LightningShowsFromTheTwentyFirstUpdateInFourFansAndEndsAt300) {
    effect_testing::FreedEffect<CElectricEffect> bolt;
    bolt.Init();
    for (int update = 1; update <= 20; ++update) Step(bolt);
    EXPECT_TRUE(bolt.m_particles.empty());
    Step(bolt);
    EXPECT_EQ(bolt.m_particles.size(), 2u * 320);
    // Faces 1 to 3 of segments 1 to 18 of each of the eight arcs.
    EXPECT_EQ(DrawnQuads(bolt), 8u * 18 * 3);
    for (int update = 22; update <= 25; ++update) Step(bolt);
    EXPECT_EQ(bolt.m_particles.size(), 2560u);
    EXPECT_TRUE(m_clock.sounds.empty());
    Step(bolt);
    EXPECT_EQ(m_clock.sounds, std::vector<std::string>{"effect\\T_전기.wav"});
    while (bolt.IsOwnerAlive()) Step(bolt);
    EXPECT_EQ(bolt.m_frame, 300);
}

TEST_F(LightEffects, LightSphereFadesOutAfterAbout555Updates) {
    effect_testing::FreedEffect<CLightSphereEffect> sphere;
    sphere.Init();
    ASSERT_EQ(sphere.m_core.size(), 4u);
    ASSERT_EQ(sphere.m_rays.size(), 640u);
    int updates = 0;
    while (sphere.IsOwnerAlive() && updates < 1000) {
        Step(sphere);
        ++updates;
        if (updates == 299) {
            EXPECT_EQ(sphere.m_core[0]->m_alpha, 255);
        }
    }
    // The core is the last to go: full from about age 255, emptied one step a frame from 300.
    EXPECT_NEAR(updates, 555, 1);
}

TEST_F(LightEffects, RocketsBurstBetweenUpdates455And504AndTwinkleOnlyInTheirWindow) {
    effect_testing::FreedEffect<CPalGokEffect> fireworks;
    fireworks.Init();
    ASSERT_EQ(fireworks.m_rockets.size(), size_t(CPalGokEffect::kRockets));
    int first = 0, last = 0;
    for (int update = 1; update <= 600; ++update) {
        Step(fireworks);
        if (update < 455) {
            ASSERT_EQ(DrawnQuads(fireworks), 0u) << update;
        }
        const bool any = std::any_of(fireworks.m_rockets.begin(), fireworks.m_rockets.end(),
                                     [](const CParticle* p) { return p->m_alpha > 0; });
        const bool all = std::all_of(fireworks.m_rockets.begin(), fireworks.m_rockets.end(),
                                     [](const CParticle* p) { return p->m_alpha > 0; });
        if (any && !first) first = update;
        if (all && !last) {
            last = update;
            // Every burst rocket draws its spark and the fainter copy on its trail.
            EXPECT_EQ(DrawnQuads(fireworks), 2u * CPalGokEffect::kRockets);
        }
        for (size_t e = 0; e < size_t(CPalGokEffect::kRockets); ++e) {
            if (!fireworks.m_twinkle[e]) continue;
            const CParticle& p = *fireworks.m_rockets[e];
            const int32_t since = p.m_age - fireworks.m_twinkleStart[e];
            ASSERT_GE(since, 160);
            ASSERT_LE(since, 180);
        }
    }
    EXPECT_GE(first, 455);
    EXPECT_LE(last, 504);
}
