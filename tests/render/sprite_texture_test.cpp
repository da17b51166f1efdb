// The textures of a sprite's RGBA images: one per image, made at the first draw, freed with it.
#include "render/sprite_texture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/scene_renderer.h"
#include "render/texture.h"
#include "res/sprite_res.h"
#include "support/display_fixture.h"
#include "writers/sprite_writer.h"

namespace {

class SpriteTextureTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        Open();
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    }
    // A sprite of two 4 x 2 RGBA images, one opaque colour each.
    static bool Load(CSprRes& sprite, uint32_t first, uint32_t second) {
        SpriteFile file;
        file.rgba.push_back({4, 2, std::vector<uint32_t>(8, first)});
        file.rgba.push_back({4, 2, std::vector<uint32_t>(8, second)});
        const std::string bytes = WriteSprite(file);
        return sprite.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "x.spr");
    }
};

TEST_F(SpriteTextureTest, EachRgbaImageDrawsFromItsOwnTextureWhichGoesWithTheImage) {
    CSprRes sprite;
    ASSERT_TRUE(Load(sprite, 0xFFFF0000u, 0xFF0000FFu));
    const SprImage& red = *sprite.GetImage(CSprRes::kRgbaImages, 0);
    const SprImage& blue = *sprite.GetImage(CSprRes::kRgbaImages, 1);
    SpriteTexRect rect;
    CTexture* redTexture = GetSpriteImageTexture(sprite, red, CSprRes::kRgbaImages, rect);
    ASSERT_NE(redTexture, nullptr);
    EXPECT_EQ(GetSpriteImageTexture(sprite, red, CSprRes::kRgbaImages, rect), redTexture);
    EXPECT_FLOAT_EQ(rect.u1, 4.0f / float(redTexture->Width()));
    EXPECT_FLOAT_EQ(rect.v1, 2.0f / float(redTexture->Height()));
    CTexture* blueTexture = GetSpriteImageTexture(sprite, blue, CSprRes::kRgbaImages, rect);
    ASSERT_NE(blueTexture, redTexture);
    const uint32_t bluePixel = PixelOf(blueTexture->GetSurface(), 0, 0);
    EXPECT_NE(PixelOf(redTexture->GetSurface(), 0, 0), bluePixel);

    // Freed with the sprite: an image loaded later, wherever it lies, makes a texture of its own.
    const std::weak_ptr<void> kept = red.texture;
    sprite.Reset();
    EXPECT_TRUE(kept.expired());
    CSprRes next;
    ASSERT_TRUE(Load(next, 0xFF0000FFu, 0xFF0000FFu));
    CTexture* nextTexture =
        GetSpriteImageTexture(next, *next.GetImage(CSprRes::kRgbaImages, 0), CSprRes::kRgbaImages, rect);
    ASSERT_NE(nextTexture, nullptr);
    EXPECT_EQ(PixelOf(nextTexture->GetSurface(), 0, 0), bluePixel);
}

}  // namespace
