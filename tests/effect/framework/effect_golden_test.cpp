// Particles drawn on the real display device, each compared with its golden image: a quad turned
// to the camera, a sprite particle taking its layers' colours, and a clip at frame 10, plain and
// mirrored by the lasting screen effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clip_fixture.h"
#include "effect/framework/particle.h"
#include "effect/framework/sprite_particle.h"
#include "effect/framework/str_particle.h"
#include "effect_golden_fixture.h"
#include "render/screen_effect_state.h"
#include "support/game_folder.h"
#include "writers/action_writer.h"
#include "writers/bmp_writer.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"

namespace {

// An 8 x 8 board of two colours.
std::string Board(uint32_t a, uint32_t b) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels.push_back((x / 2 + y / 2) % 2 ? a : b);
    return WriteBmp24(8, 8, pixels);
}

// A 16-pixel sprite image drawn twice: as it is, tinted red and half see-through, and again to the
// right, turned, larger and tinted green.
void WriteSpark(const testing_support::GameFolder& folder) {
    SpriteFile sprite;
    sprite.palette = SamplePalette();
    SpriteIndexedImage image{16, 16, {}};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.pixels.push_back(uint8_t((x + y) % 5 == 0 ? 0 : 200 + (x ^ y) % 40));
    sprite.indexed.push_back(image);
    folder.PutData("sprite\\spark.spr", WriteSprite(sprite));
    ActionFile action;
    ActMotion motion;
    motion.layers.push_back(
        {.x = -10, .sprIndex = 0, .r = 255, .g = 64, .b = 64, .a = 160, .width = 16, .height = 16});
    motion.layers.push_back({.x = 14,
                             .y = 4,
                             .sprIndex = 0,
                             .r = 64,
                             .g = 255,
                             .b = 64,
                             .zoomX = 1.5f,
                             .zoomY = 1.5f,
                             .angle = 45,
                             .width = 16,
                             .height = 16});
    action.actions = {{motion}};
    folder.PutData("sprite\\spark.act", WriteAction(action));
}

class EffectGolden : public effect_testing::EffectGoldenFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EffectGoldenFixture::SetUp());
        effect_testing::WriteClips(*this);
        PutData("texture\\effect\\board.bmp", Board(0xFFC040, 0x4060FF));
        WriteSpark(*this);
    }
    void TearDown() override {
        g_screenEffectState = {};
        EffectGoldenFixture::TearDown();
    }
};

}  // namespace

TEST_F(EffectGolden, AQuadTurnedToTheCamera) {
    m_camera.longitude = 30;
    CParticle particle(0, 0, 0, 5);
    particle.SetTexture("effect\\board.bmp");
    particle.m_matrix.MakeScale(4, 4, 1);
    particle.m_alpha = 220;
    const std::vector<uint32_t> screen = Frame([&] { particle.Render(false, 0, 1, 0, 1, 0, true); });
    EXPECT_TRUE(Matches("turned_quad", screen));
}

TEST_F(EffectGolden, ASpriteParticleTakesItsLayersColours) {
    m_camera.latitude = -20;
    CSpriteParticle particle(0, 0, 0, 5);
    particle.SetSprite("sprite\\spark.spr");
    particle.SetAction("sprite\\spark.act");
    particle.m_flags = 0x200;
    particle.m_scale = 1;
    const std::vector<uint32_t> screen = Frame([&] { particle.Render(); });
    EXPECT_TRUE(Matches("sprite_particle", screen));
    // The last layer's colour stays with the particle.
    EXPECT_EQ(particle.m_green, 255);
    EXPECT_EQ(particle.m_red, 64);
}

TEST_F(EffectGolden, AClipAtFrameTenPlainAndMirrored) {
    for (const char* name : {"clip_frame_10", "clip_frame_10_mirrored"}) {
        g_screenEffectState =
            name == std::string("clip_frame_10") ? ScreenEffectState{} : ScreenEffectState{1, 2};
        CEZ2STRParticle particle(0, 0, 0, 5);
        particle.SetClip(effect_testing::kWalkClip);
        for (int frame = 0; frame <= 10; ++frame) ASSERT_TRUE(particle.Advance(0, 0, 0));
        const std::vector<uint32_t> screen = Frame([&] { particle.RenderLayers(m_camera.view); });
        EXPECT_TRUE(Matches(name, screen)) << name;
    }
}
