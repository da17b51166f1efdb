// Scripted rings and weather drawn on the real display device and compared with golden images: a
// ring wave over a blue magic circle, and one cloud layer around the player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "actor/actor_seams.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ambient_scatter_scripts.h"
#include "effect/scripts/ring_scripts.h"
#include "effect_world.h"
#include "support/bare_actor.h"
#include "support/kept_values.h"
#include "writers/tga_writer.h"

namespace {

constexpr int kRingWeatherPictureSize = 16;
// An id without a script of its own: only what the test launches shows.
constexpr int32_t kRingWeatherBareId = 1060;

// A circle's rim on black.
std::vector<uint32_t> RingRimPicture(uint32_t colour) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kRingWeatherPictureSize; ++y)
        for (int x = 0; x < kRingWeatherPictureSize; ++x) {
            const int d = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
            pixels.push_back(d > 120 && d < 225 ? colour : 0xFF000000);
        }
    return pixels;
}

// A soft puff: brightest in the middle, black at the edges.
std::vector<uint32_t> SoftPuffPicture(uint32_t red, uint32_t green, uint32_t blue) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kRingWeatherPictureSize; ++y)
        for (int x = 0; x < kRingWeatherPictureSize; ++x) {
            const int d = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
            const uint32_t level = d >= 225 ? 0 : uint32_t(255 - d * 255 / 225);
            pixels.push_back(0xFF000000 | (red * level / 255) << 16 | (green * level / 255) << 8 |
                             blue * level / 255);
        }
    return pixels;
}

class RingWeatherGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        SeedEffectRand(23);
        m_kept.Keep(g_actorSeams.rand) = [] { return EffectRand(); };
        Put("ring_blue", RingRimPicture(0xFF60A0FF));
        Put("magic_blue", RingRimPicture(0xFF3050C0));
        Put("cloud4", SoftPuffPicture(220, 220, 230));
        Put("cloud1", SoftPuffPicture(180, 200, 230));
        Put("cloud2", SoftPuffPicture(230, 200, 180));
        // The display set-up rebuilt the program-wide state: the primitives must land in this world.
        m_world.host.Register();
        m_world.host.player = &m_player;
    }
    void TearDown() override {
        m_world.host.owned.clear();
        EffectGoldenFixture::TearDown();
    }
    void Put(const char* name, const std::vector<uint32_t>& pixels) {
        PutData(std::string("texture\\effect\\") + name + ".tga",
                WriteTga(kRingWeatherPictureSize, kRingWeatherPictureSize, pixels, 32, false));
    }
    // The world run for passes, then the effect's primitives drawn from distance units away, looking
    // down at the origin from above and in front.
    ::testing::AssertionResult DrawnAfter(const CQelEffect* effect, int passes, float distance,
                                          const char* golden) {
        m_camera.view.MakeXRotation(0.9f);
        m_camera.view.AppendTranslation({0, 0, distance});
        for (int pass = 0; pass < passes; ++pass) m_world.Pass();
        const std::vector<uint32_t> screen = Frame([&] {
            for (CEffectPrim* prim : effect->m_prims) prim->Render(m_camera.view);
        });
        return testing_support::MatchesGolden(std::string("tests/effect/scripts/golden/") + golden + ".png",
                                              screen, kWidth, kHeight);
    }

    testing_support::KeptValues m_kept;
    testing_support::BareActor m_player;
    testing_support::EffectWorld m_world;
};

}  // namespace

TEST_F(RingWeatherGolden, ARingWaveOverABlueMagicCircle) {
    CQelEffect* effect = m_world.Launch(kRingWeatherBareId, 200);
    LaunchRingWave(*effect, "effect\\ring_blue.tga", 0);
    LaunchBlueMagicCircle(*effect, 0);
    EXPECT_TRUE(DrawnAfter(effect, 12, 300, "ring_wave_magic_circle"));
}

TEST_F(RingWeatherGolden, OneCloudLayerAroundThePlayer) {
    CQelEffect* effect = m_world.Launch(kRingWeatherBareId, 400);
    LaunchWeatherLayer(*effect, 2);
    EXPECT_TRUE(DrawnAfter(effect, 60, 1200, "weather_cloud_layer"));
}
