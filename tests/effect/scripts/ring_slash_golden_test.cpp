// Two scripts drawn on the real display device and compared with golden images: the endless ring
// aura a few frames in, and the fan of purple slashes once its slashes have set off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "actor/actor_seams.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/ring_set_scripts.h"
#include "effect/scripts/slash_spark_scripts.h"
#include "effect_world.h"
#include "support/kept_values.h"
#include "writers/tga_writer.h"

namespace {

constexpr int kGoldenTexSize = 16;

// Bright in the middle rows, dark at the top and bottom edges.
std::vector<uint32_t> GoldenBandPixels(uint32_t red, uint32_t green, uint32_t blue) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kGoldenTexSize; ++y)
        for (int x = 0; x < kGoldenTexSize; ++x) {
            const uint32_t level = uint32_t(255 - std::abs(2 * y - 15) * 16);
            pixels.push_back(0xFF000000 | (red * level / 255) << 16 | (green * level / 255) << 8 |
                             blue * level / 255);
        }
    return pixels;
}

class RingSlashGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_world.host.Register();
        Put("ring_blue", GoldenBandPixels(120, 170, 255));
        Put("alpha_down", GoldenBandPixels(90, 90, 90));
        Put("purpleslash", GoldenBandPixels(200, 90, 255));
        SeedEffectRand(7);
        s_draws = 0;
        m_kept.Keep(g_actorSeams.rand) = [] { return (s_draws++ * 7919) % 32768; };
        LookFrom(160);
    }
    // Looking down at the owner from above and in front.
    void LookFrom(float distance) {
        m_camera.view.MakeXRotation(-0.8f);
        m_camera.view.AppendTranslation({0, 0, distance});
    }
    void TearDown() override {
        m_world.host.owned.clear();
        EffectGoldenFixture::TearDown();
    }
    void Put(const char* name, const std::vector<uint32_t>& pixels) {
        PutData(std::string("texture\\effect\\") + name + ".tga",
                WriteTga(kGoldenTexSize, kGoldenTexSize, pixels, 32, false));
    }
    // Calls step and then a world pass, frames times; every primitive drawn.
    template <typename Step>
    ::testing::AssertionResult DrawnAfter(CQelEffect* effect, int frames, Step step, const char* golden) {
        for (int f = 0; f < frames; ++f) {
            step(*effect);
            m_world.Pass();
        }
        const std::vector<uint32_t> screen = Frame([&] {
            for (CEffectPrim* prim : effect->m_prims) prim->Render(m_camera.view);
        });
        return testing_support::MatchesGolden(std::string("tests/effect/scripts/golden/") + golden + ".png",
                                              screen, kWidth, kHeight);
    }

    static inline int s_draws = 0;
    testing_support::KeptValues m_kept;
    testing_support::EffectWorld m_world;
};

}  // namespace

TEST_F(RingSlashGolden, EndlessRingAura) {
    CQelEffect* effect = m_world.Launch(1060, 99999999);
    EXPECT_TRUE(DrawnAfter(
        effect, 12, [](CQelEffect& e) { LaunchEndlessRingAura(e, "effect\\ring_blue.tga"); },
        "endless_ring_aura"));
}

TEST_F(RingSlashGolden, SlashFan) {
    CQelEffect* effect = m_world.Launch(1060, 300);
    effect->m_targetX = 30;
    LookFrom(320);
    EXPECT_TRUE(DrawnAfter(
        effect, 40,
        [](CQelEffect& e) {
            for (int angle = 0; angle < 360; angle += 45) LaunchPurpleSlashes(e, int16_t(angle));
        },
        "slash_fan"));
}
