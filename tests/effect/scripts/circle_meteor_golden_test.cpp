// A bubble circle and a meteor volley drawn on the real display device and compared with golden
// images: the four-layer circle of numbered pictures, and a meteor falling on the target point.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../framework/effect_golden_fixture.h"
#include "actor/actor_seams.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect_world.h"
#include "math/trig_tables.h"
#include "support/kept_values.h"
#include "writers/bmp_writer.h"
#include "writers/tga_writer.h"

namespace {

constexpr int kGoldenTilt = 50;

// Pictures whose colour walks with their number, so a wrong frame shows.
std::vector<uint32_t> Numbered(int i, uint32_t base) {
    std::vector<uint32_t> pixels(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool rim = x < 2 || y < 2 || x > 13 || y > 13;
            pixels[size_t(y * 16 + x)] = rim ? 0xFF202020u : base + uint32_t(i * 0x080400);
        }
    return pixels;
}

class CircleMeteorGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        m_world.host.Register();  // the display set-up points the actors at no host
        SeedEffectRand(7);
        m_kept.Keep(g_actorSeams.rand) = [] { return EffectRand(); };
        m_kept.Keep(g_actorSeams.playWave) = [](const char*, const Vector3d&, int32_t, int32_t, float) {};
    }
    void TearDown() override {
        m_world.host.owned.clear();
        EffectGoldenFixture::TearDown();
    }
    // Steps every primitive the effect launched, frames times, and draws them.
    std::vector<uint32_t> Shot(CQelEffect* effect, int frames) {
        for (int f = 0; f < frames; ++f)
            for (CEffectPrim* prim : std::vector<CEffectPrim*>(effect->m_prims))
                EXPECT_TRUE(prim->OnProcess());
        return Frame([&] {
            for (CEffectPrim* prim : effect->m_prims) prim->Render(m_camera.view);
        });
    }
    static ::testing::AssertionResult Matches(const std::string& name, const std::vector<uint32_t>& screen) {
        return testing_support::MatchesGolden("tests/effect/scripts/golden/" + name + ".ppm", screen, kWidth,
                                              kHeight);
    }
    testing_support::KeptValues m_kept;
    testing_support::EffectWorld m_world;
};

}  // namespace

TEST_F(CircleMeteorGolden, BubbleCircle) {
    for (int i = 1; i <= 27; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "texture\\effect\\W_bubble%02d.tga", i);
        PutData(name, WriteTga(16, 16, Numbered(i, 0xFF2060C0u), 32, false));
    }
    // Looking down on the ground from above, the circle's walls open like a cup.
    m_camera.view.MakeXRotation(DegToRad(kGoldenTilt));
    m_camera.view.m[11] = 60;
    CQelEffect* effect = m_world.Launch(830);
    effect->LaunchBubbleCircle(45, "", 1);
    ASSERT_EQ(effect->m_prims.size(), 1u);
    EXPECT_TRUE(Matches("bubble_circle", Shot(effect, 12)));
}

TEST_F(CircleMeteorGolden, MeteorVolley) {
    for (int i = 1; i <= 8; ++i)
        PutData("texture\\effect\\tv-" + std::to_string(i) + ".bmp",
                WriteBmp24(16, 16, Numbered(i, 0xFFC06020u)));
    // 970's meteor has a glow scheme of its own; it falls 35 above the target point.
    CQelEffect* effect = m_world.Launch(970);
    effect->m_targetX = 5;
    effect->m_launchParam = 30;
    effect->m_targetZ = 0;
    effect->m_scriptFloat = 8;  // the glow's size
    effect->LaunchMeteorVolley(4);
    ASSERT_EQ(effect->m_prims.size(), 1u);
    EXPECT_TRUE(Matches("meteor_volley", Shot(effect, 6)));
}
