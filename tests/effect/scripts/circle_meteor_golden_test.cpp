// A bubble circle and a meteor volley drawn on the real display device and compared with golden
// images: the four-layer circle of numbered pictures, and a meteor falling on the target point.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "effect/scripts/circle_pillar_scripts.h"
#include "effect/scripts/spark_puff_scripts.h"
#include "math/trig_tables.h"
#include "script_golden_fixture.h"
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

class CircleMeteorGolden : public effect_testing::ScriptGoldenFixture {
protected:
    CircleMeteorGolden() : ScriptGoldenFixture(7) {}
    // Steps every primitive the effect launched, frames times, and draws them.
    std::vector<uint32_t> Shot(CQelEffect* effect, int frames) {
        for (int f = 0; f < frames; ++f) StepPrims(effect);
        return DrawPrims(effect);
    }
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
    LaunchBubbleCircle(*effect, 45, "", 1);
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
    LaunchMeteorVolley(*effect, 4);
    ASSERT_EQ(effect->m_prims.size(), 1u);
    EXPECT_TRUE(Matches("meteor_volley", Shot(effect, 6)));
}
