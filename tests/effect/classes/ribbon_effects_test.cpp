// The unregistered ribbon effects: the saint-casting layers, sounds, row delays and pulse by kind,
// the volcano's keep-alive by its alphas, the sphere winds' looks and the second sphere's growth.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "../framework/effect_fixture.h"
#include "actor/actor_seams.h"
#include "effect/classes/saint_casting_effect.h"
#include "effect/classes/sphere_wind_effects.h"
#include "effect/classes/volcano_effect.h"
#include "frames_until_gone.h"

using effect_testing::EffectMgrTest;

namespace {

using RibbonEffects = EffectMgrTest;

// The playWave replacement below captures nothing, so it needs a variable at namespace scope to
// write to. Each new RibbonSoundLog empties it, so a test reads just the sounds played since its
// latest log was made.
std::vector<std::string> g_ribbonSounds;

// Records the sounds played while alive.
class RibbonSoundLog {
public:
    // The initialiser copies the seams before the body replaces playWave; saving them any later
    // would keep the recorder and leave it installed for the tests that follow.
    RibbonSoundLog() : m_kept(g_actorSeams) {
        g_ribbonSounds.clear();
        g_actorSeams.playWave = [](const char* name, const Vector3d&, int32_t, int32_t, float) {
            g_ribbonSounds.emplace_back(name);
        };
    }
    // Puts the whole struct back at the end of the scope, also when a failed ASSERT returns from
    // the test early.
    ~RibbonSoundLog() { g_actorSeams = m_kept; }
    RibbonSoundLog(const RibbonSoundLog&) = delete;
    RibbonSoundLog& operator=(const RibbonSoundLog&) = delete;

private:
    ActorSeams m_kept;
};

}  // namespace

// The 168 particles are two layers of four rows of 21 segments. Kind 500 gets none, so the loop
// over its particles is empty and its colour and blend columns are not compared; its silence,
// count and lifetime are.
TEST_F(RibbonEffects, SaintCastingMakesTwoLayersWithTheSoundAndLifetimeOfItsKind) {
    struct Case {
        int32_t kind;
        bool sound;
        size_t particles;
        int32_t lifetime;
        int16_t red, green, blue;
        int32_t drawnBlend;
    };
    const Case cases[] = {{12, true, 168, 56, 255, 255, 170, 2},   {58, true, 168, 56, 255, 255, 255, 2},
                          {342, true, 168, 1000, 255, 89, 182, 2}, {367, false, 168, 60, 255, 255, 255, 2},
                          {826, false, 168, 60, 50, 50, 50, 6},    {500, false, 0, 60, 255, 255, 255, 2}};
    effect_testing::LocalRenderer screen;
    for (const Case& c : cases) {
        // A log for each case starts from an empty list, so a sound from the previous kind cannot
        // count for this one.
        RibbonSoundLog sounds;
        CSaintCastingEffect saint;
        // The kind has to be set before Init, which picks the sound, the particles and the
        // lifetime by it.
        saint.m_kind = c.kind;
        saint.Init();
        EXPECT_EQ(g_ribbonSounds, c.sound ? std::vector<std::string>{"effect\\EF_BeginSpell.wav"}
                                          : std::vector<std::string>{})
            << c.kind;
        ASSERT_EQ(saint.m_particles.size(), c.particles) << c.kind;
        EXPECT_EQ(saint.m_lifetime, c.lifetime) << c.kind;
        // The blend is read after drawing, so the expected column is what RenderParticles leaves
        // in the particles.
        saint.RenderParticles();
        for (const CParticle* p : saint.m_particles) {
            EXPECT_EQ(p->m_red, c.red) << c.kind;
            EXPECT_EQ(p->m_green, c.green) << c.kind;
            EXPECT_EQ(p->m_blue, c.blue) << c.kind;
            EXPECT_EQ(p->m_destBlend, c.drawnBlend) << c.kind;
        }
        // The effect is a local that m_mgr did not create, so the test frees its particles itself.
        saint.FreeParticles();
    }
}

// Index r * 21 + 4 is segment 4 of row r in the first layer; adding 84, the size of that layer,
// gives the same place in the second. Kind 12 staggers its rows by age, -5 * r, and kind 342 by
// alpha, 180 - 45 * r, with the second layer 20 lower: row 3 has 45 and 25.
TEST_F(RibbonEffects, SaintCastingRowsStartFiveFramesApartButKind342RowsStartTogetherByAlpha) {
    struct Case {
        int32_t kind;
        int32_t ages[4], alphas[4], secondAlphas[4];
        float lateRadius;
    };
    // After 16 updates row 3 of kind 12 has not started; that of 342 has faded and restarted.
    const Case cases[] = {{12, {0, -5, -10, -15}, {0, 0, 0, 0}, {0, 0, 0, 0}, 4.1f},
                          {342, {0, 0, 0, 0}, {180, 135, 90, 45}, {160, 115, 70, 25}, 3.37f}};
    for (const Case& c : cases) {
        CSaintCastingEffect saint;
        saint.m_kind = c.kind;
        saint.Init();
        ASSERT_EQ(saint.m_particles.size(), 168u);
        for (int32_t r = 0; r < 4; ++r) {
            const CParticle& first = *saint.m_particles[size_t(r * 21 + 4)];
            const CParticle& second = *saint.m_particles[size_t(84 + r * 21 + 4)];
            EXPECT_EQ(first.m_age, c.ages[r]) << c.kind << " row " << r;
            EXPECT_EQ(first.m_alpha, c.alphas[r]) << c.kind << " row " << r;
            EXPECT_EQ(second.m_alpha, c.secondAlphas[r]) << c.kind << " row " << r;
        }
        const CParticle& late = *saint.m_particles[3 * 21 + 4];
        for (int frame = 0; frame < 16; ++frame) saint.UpdateParticles();
        EXPECT_FLOAT_EQ(late.m_scale, c.lateRadius) << c.kind;
        saint.FreeParticles();
    }
}

TEST_F(RibbonEffects, ASaintCastingWallRestartsSmallAndSteepWhenItHasFadedOut) {
    CSaintCastingEffect saint;
    saint.m_kind = 342;
    saint.Init();
    const CParticle& wall = *saint.m_particles[3 * 21 + 4];  // alpha 45, 3 lost a frame from age 1
    // Of these sixteen updates the first, at age 0, takes nothing and the other fifteen take 3
    // each: 45 - 15 * 3 = 0. The restart belongs to the update that reaches 0, so the small radius
    // and the tilt of 74 already show while alpha is still 0.
    for (int frame = 0; frame <= 15; ++frame) saint.UpdateParticles();
    EXPECT_EQ(wall.m_alpha, 0);
    EXPECT_FLOAT_EQ(wall.m_scale, 3.37f);
    EXPECT_EQ(wall.m_data[0], 74);
    saint.UpdateParticles();
    EXPECT_EQ(wall.m_alpha, 10);
    EXPECT_EQ(wall.m_data[0], 73);
    saint.FreeParticles();
}

// The frame counts follow from the fades: 223 needs 28 frames to lose 221 at 8 a frame, and 263
// needs 56 to lose 111 at 2. The remaining 12 frames are the same for both, which gives 40 and 68.
TEST_F(RibbonEffects, AVolcanoLivesWhileAnyRingShowsAndAnUnlistedKindGoesAtOnce) {
    struct Case {
        int32_t kind;
        size_t particles;
        int frames;
    };
    // 223 brightens to 221 by age 10 and loses 8 a frame after; 263 reaches 111 and loses 2.
    const Case cases[] = {{223, 88, 40}, {263, 88, 68}, {59991, 0, 1}};
    for (const Case& c : cases) {
        m_mgr->Register(c.kind, std::make_unique<CEffectAllocator<CVolcanoEffect>>());
        auto* volcano = static_cast<CVolcanoEffect*>(m_mgr->CreateEffect(0, c.kind, 0, 0, 0, 0));
        ASSERT_NE(volcano, nullptr);
        EXPECT_EQ(volcano->m_particles.size(), c.particles) << c.kind;
        // This runs the manager until the effect is gone, so volcano must not be read after it.
        EXPECT_EQ(effect_testing::FramesUntilGone(*m_mgr, 0, c.kind), c.frames) << c.kind;
    }
}

TEST_F(RibbonEffects, SphereWindBandsTakeTheLookOfTheirKindAndStayInTheWorld) {
    struct Case {
        int32_t kind;
        bool textured;
        int16_t red, green, blue;
    };
    // Kind 7 has no look of its own: it stays white and untextured but still gets the full 420
    // segments.
    const Case cases[] = {{346, true, 100, 100, 255}, {394, true, 255, 100, 100}, {7, false, 255, 255, 255}};
    for (const Case& c : cases) {
        CSphereWindEffect wind;
        wind.m_kind = c.kind;
        wind.Init();
        ASSERT_EQ(wind.m_particles.size(), 420u);
        for (const CParticle* p : wind.m_particles) {
            EXPECT_EQ(p->m_texture != nullptr, c.textured) << c.kind;
            EXPECT_EQ(p->m_red, c.red) << c.kind;
            EXPECT_EQ(p->m_green, c.green) << c.kind;
            EXPECT_EQ(p->m_blue, c.blue) << c.kind;
        }
        wind.FreeParticles();
    }
    // Tilts 45 apart by row and 9 apart by group; the bands are centred 14 above the effect.
    CSphereWindEffect wind;
    wind.Init();
    // Four rows of 21 make a group. Row 2 is in group 0, tilt 2 * 45 = 90; row 5 is row 1 of group
    // 1, tilt 9 + 45 = 54.
    EXPECT_EQ(wind.m_particles[21 * 2]->m_data[0], 90);
    EXPECT_EQ(wind.m_particles[21 * 5]->m_data[0], 9 + 45);
    m_camera.longitude = 30;
    wind.UpdateParticles();
    // Corners 1 and 3 lie on opposite edges of the band, so their midpoint cancels its width and
    // falls on the circle itself. Up is negative y, so y + 14 measures from the lifted centre.
    for (const CParticle* p : {wind.m_particles[7], wind.m_particles[300]}) {
        const float x = (p->m_corners[1].x + p->m_corners[3].x) / 2;
        const float y = (p->m_corners[1].y + p->m_corners[3].y) / 2;
        const float z = (p->m_corners[1].z + p->m_corners[3].z) / 2;
        EXPECT_NEAR(std::sqrt(x * x + (y + 14) * (y + 14) + z * z), 14, 1e-3f);
    }
    Matrix unturn;
    // Turning by minus the camera's longitude, in radians, cancels the camera's own turn.
    unturn.MakeYRotation(-30 * 3.141592f / 180);
    for (size_t k = 0; k < std::size(unturn.m); ++k)
        EXPECT_FLOAT_EQ(wind.m_particles[7]->m_matrix.m[k], unturn.m[k]);
    wind.FreeParticles();
}

TEST_F(RibbonEffects, TheSecondSphereGrowsOnePercentAnUpdateOnceItsRowHasStarted) {
    // The log has to exist before Init, which plays the sound.
    RibbonSoundLog sounds;
    CSphereWind2Effect wind;
    wind.Init();
    EXPECT_EQ(g_ribbonSounds, std::vector<std::string>{"effect\\EF_Benison.wav"});
    EXPECT_EQ(wind.m_lifetime, 200);
    ASSERT_EQ(wind.m_particles.size(), 420u);
    std::vector<int32_t> delays;
    // A waiting row holds its delay as a negative age, so the ages are copied before the updates
    // advance them.
    for (const CParticle* p : wind.m_particles) delays.push_back(-p->m_age);
    constexpr int kUpdates = 120;
    for (int n = 0; n < kUpdates; ++n) wind.UpdateParticles();
    for (size_t k = 0; k < delays.size(); k += 21) {
        ASSERT_GE(delays[k], 0);
        ASSERT_LT(delays[k], 20);
        // Updates at ages up to 0 change nothing.
        const int grown = kUpdates - 1 - delays[k];
        // With delay 0 a row grows in 119 of the 120 updates, from 5 to about 16.34; with delay 19
        // it grows in 100, to about 13.52.
        EXPECT_NEAR(wind.m_particles[k]->m_scale, 5 * std::pow(1.01f, float(grown)), 1e-3f) << k;
    }
    wind.FreeParticles();
}
