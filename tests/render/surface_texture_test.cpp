// Surfaces and textures: sizes, picture conversion into every display format and texture kind, the key
// colour, lock round trips, target copies, sprite upload and palettes.
#include <cstring>
#include <new>
#include <vector>

#include "render/scene_renderer.h"
#include "render/surface.h"
#include "render/texture.h"
#include "res/palette_res.h"
#include "support/display_fixture.h"
#include "support/test_env.h"

using namespace platform;

TEST_F(DisplayTest, SurfaceSizesAreRaisedToMultiplesOfFour) {
    Open();
    CSurface surface(30, 17);
    EXPECT_EQ(surface.Width(), 32u);
    EXPECT_EQ(surface.Height(), 20u);
    SurfaceDesc desc;
    surface.GetSurface()->GetSurfaceDesc(&desc);
    EXPECT_EQ(desc.width, 32u);
    EXPECT_EQ(desc.srcBltKey.low, 0xFF00FFu);
}

struct SurfaceCase {
    DisplayFormat format;
    uint32_t orange;   // 0xFFFF8008 converted
    uint32_t cleared;  // Clear with 0x00080040 (red 0x40, green 0x80, blue 0x08)
};

class SurfaceFormatTest : public DisplayTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfaceFormatTest, UpdateConvertsAndKeepsPixelsUnderTheKey) {
    const SurfaceCase& c = GetParam();
    Open(c.format);
    CSurface surface(4, 4);
    surface.Clear(nullptr, 0x00088040);
    EXPECT_EQ(PixelOf(surface.GetSurface(), 3, 3), c.cleared);
    const uint32_t picture[2] = {0xFFFF8008, 0xFFFF00FF};
    surface.Update(1, 2, 2, 1, picture, false, 0);
    EXPECT_EQ(PixelOf(surface.GetSurface(), 1, 2), c.orange);
    // In 16 bits the key colour is not written; 32-bit rows are copied as they are.
    EXPECT_EQ(PixelOf(surface.GetSurface(), 2, 2),
              c.format == DisplayFormat::Xrgb8888 ? 0xFFFF00FF : c.cleared);
}

INSTANTIATE_TEST_SUITE_P(Formats, SurfaceFormatTest,
                         ::testing::Values(SurfaceCase{DisplayFormat::Xrgb8888, 0xFFFF8008, 0x408008},
                                           SurfaceCase{DisplayFormat::Rgb565, 0xFC01, 0x4401},
                                           SurfaceCase{DisplayFormat::Rgb555, 0x7E01, 0x2201}));

TEST_F(DisplayTest, TextureKindsConvertPictures) {
    Open();
    struct Case {
        int kind;
        uint32_t source;
        bool black;
        uint32_t texel;
    } cases[] = {
        {0, 0xFF000000, true, 0},          {0, 0x80000000, true, 0},       {0, 0xFF000008, true, 0x8001},
        {0, 0xFF000000, false, 0x8000},    {0, 0xFFFF00FF, false, 0},      {0, 0x7FFF8008, false, 0x7E01},
        {1, 0xFFFF00FF, false, 0},         {1, 0xFFFF00FF, true, 0},       {1, 0x7F123456, false, 0x7135},
        {1, 0xFF000000, true, 0},          {2, 0xFFFF8008, false, 0xFC01}, {2, 0xFFFF00FF, false, 0xF81F},
        {4, 0x12345678, true, 0x12345678},
    };
    for (const Case& c : cases) {
        CTexture texture(2, 2, c.kind);
        texture.Update(0, 0, 1, 1, &c.source, c.black, 0);
        EXPECT_EQ(PixelOf(texture.GetSurface(), 0, 0), c.texel) << c.kind << " " << std::hex << c.source;
    }
    // Kind 2 with black-is-transparent leaves magenta texels as they were.
    CTexture keyed(2, 2, 2);
    const uint32_t first = 0xFF0000FF, magenta = 0xFFFF00FF;
    keyed.Update(0, 0, 1, 1, &first, true, 0);
    keyed.Update(0, 0, 1, 1, &magenta, true, 0);
    EXPECT_EQ(PixelOf(keyed.GetSurface(), 0, 0), 0x1Fu);
}

// The 16-bit texture kinds reach the driver in their own layouts: each channel lands where the
// conversion puts it, and opaque texels stay opaque.
TEST_F(DisplayTest, SixteenBitTexturesDrawTheirColours) {
    Open();
    g_displayDevice.Device()->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    g_displayDevice.Device()->SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
    // Four 2 x 2 blocks, so that filtering at any block's centre reads only its colour.
    const uint32_t colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF884400};
    uint32_t picture[16];
    for (int i = 0; i < 16; ++i) picture[i] = colours[(i / 8) * 2 + (i % 4) / 2];
    for (int kind : {0, 1, 2}) {
        CTexture texture(4, 4, kind);
        texture.Update(0, 0, 4, 4, picture, false, 0);
        g_displayDevice.Clear(0xFF808080);
        DrawQuad(texture.GetSurface(), 0, 0, 16, 16, 0xFFFFFFFF);
        const std::vector<uint32_t> screen = ReadScreen();
        for (int block = 0; block < 4; ++block) {
            const uint32_t drawn = At(screen, 4 + (block % 2) * 8, 4 + (block / 2) * 8);
            EXPECT_TRUE(Near(drawn, colours[block] & 0xFFFFFF, 12))
                << "kind " << kind << " block " << block << std::hex << " drawn " << drawn;
        }
    }
}

// An update that leaves every texel as it was does not send the texture to the device again; one that
// changes only the last texel does, and that texel shows.
TEST_F(DisplayTest, TextureIsSentAgainOnlyWhenAnUpdateChangesIt) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    CTexture texture(4, 4, 4);
    std::vector<uint32_t> picture(16, 0xFFFF8008);
    texture.Update(0, 0, 4, 4, picture.data(), false, 0);
    const auto drawnCorners = [&] {
        g_displayDevice.Clear(0xFF0000FF);
        texture.DrawSurface(0, 0, 4, 4, 0xFFFFFFFF);
        EXPECT_TRUE(g_sceneRendererState.renderer->DrawFrame());
        const std::vector<uint32_t> screen = ReadScreen();
        return std::vector<uint32_t>{At(screen, 0, 0), At(screen, 3, 3)};
    };
    const std::vector<uint32_t> first = drawnCorners();
    ASSERT_EQ(first, (std::vector<uint32_t>{0xFF8008, 0xFF8008}));
    const uint64_t uploads = PicturesUploaded();
    texture.Update(0, 0, 4, 4, picture.data(), false, 0);
    EXPECT_EQ(drawnCorners(), first);
    EXPECT_EQ(PicturesUploaded(), uploads);

    picture.back() = 0xFF0080FF;
    texture.Update(0, 0, 4, 4, picture.data(), false, 0);
    EXPECT_EQ(drawnCorners(), (std::vector<uint32_t>{0xFF8008, 0x0080FF}));
    EXPECT_EQ(PicturesUploaded(), uploads + 1);
}

// A texture made where a freed one stood draws its own picture: the renderer does not take it for the
// texture it bound there last.
TEST_F(DisplayTest, ATextureMadeWhereAFreedOneStoodDrawsItsOwnPicture) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    alignas(CTexture) unsigned char place[sizeof(CTexture)];
    for (const uint32_t colour : {0xFFFF8008u, 0xFF0080FFu}) {
        auto* texture = new (place) CTexture(4, 4, 4);
        const std::vector<uint32_t> picture(16, colour);
        texture->Update(0, 0, 4, 4, picture.data(), false, 0);
        g_displayDevice.Clear(0xFF000000);
        texture->DrawSurface(0, 0, 4, 4, 0xFFFFFFFF);
        EXPECT_TRUE(g_sceneRendererState.renderer->DrawFrame());
        EXPECT_EQ(At(ReadScreen(), 1, 1), colour & 0xFFFFFF);
        texture->~CTexture();
    }
}

// The formats belong to the device they were found on: once it is gone, no texture is made with them.
TEST_F(DisplayTest, TextureFormatsGoWithTheirDevice) {
    Open();
    PixelFormat format;
    for (int kind : {0, 1, 2, 4}) EXPECT_TRUE(g_displayDevice.TextureFormatOf(kind, format)) << kind;
    EXPECT_FALSE(g_displayDevice.TextureFormatOf(3, format));
    g_displayDevice.Release();
    for (int kind : {0, 4}) EXPECT_FALSE(g_displayDevice.TextureFormatOf(kind, format)) << kind;
    const testing_support::BoxRecorder boxes;
    CTexture texture(2, 2, 0);
    EXPECT_EQ(texture.GetSurface(), nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u) << "the device's lack is told";
}

TEST_F(DisplayTest, TextureSizesAndLargePicturesAreSampledDown) {
    Open();
    uint32_t w = 300, h = 10;
    g_displayDevice.AdjustTextureSize(w, h);
    EXPECT_EQ(w, 512u);
    EXPECT_EQ(h, 16u);
    w = 0, h = 3;
    g_displayDevice.AdjustTextureSize(w, h);
    EXPECT_EQ(w, 1u);
    EXPECT_EQ(h, 4u);

    CTexture texture(4, 4, 4);
    std::vector<uint32_t> picture(9 * 8);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint32_t(i);
    texture.Update(0, 0, 9, 8, picture.data(), false, 0);
    // Steps m = 2 (9 / 2 = 4 fits) and n = 2: texel (i, j) takes pixel (2i, 2j).
    EXPECT_EQ(PixelOf(texture.GetSurface(), 3, 1), uint32_t(2 * 9 + 6));
    EXPECT_EQ(texture.UsedWidth(), 4u);  // 9 halved until it fits: 4
    EXPECT_EQ(texture.UsedHeight(), 4u);
}

TEST_F(DisplayTest, RenderTargetLockRoundTripsAndBackBufferSaveRestores) {
    Open(DisplayFormat::Rgb565);
    g_displayDevice.Clear(0xFF0000FF);
    g_displayDevice.SaveBackBuffer();
    Surface* target = g_displayDevice.RenderTarget();
    SurfaceDesc locked;
    ASSERT_EQ(target->Lock(nullptr, &locked, DDLOCK_WAIT), 0);
    EXPECT_EQ(target->Lock(nullptr, &locked, DDLOCK_WAIT), DDERR_SURFACEBUSY);
    static_cast<uint16_t*>(locked.surface)[5 * locked.pitch / 2 + 6] = 0xF800;
    ASSERT_EQ(target->Unlock(nullptr), 0);
    EXPECT_EQ(target->Unlock(nullptr), DDERR_NOTLOCKED);
    EXPECT_EQ(PixelOf(target, 6, 5), 0xF800u);
    EXPECT_EQ(PixelOf(target, 7, 5), 0x001Fu);
    EXPECT_EQ(g_displayDevice.RestoreBackBuffer(), 0);
    EXPECT_EQ(PixelOf(target, 6, 5), 0x001Fu);
}

// A picture copied whole from the render target (kept on the GL side where the format allows) draws back,
// reads through a lock and takes a partial fill as if it held the pixels all along.
class TargetCopyTest : public DisplayTest, public ::testing::WithParamInterface<DisplayFormat> {};

TEST_P(TargetCopyTest, PictureCopiedFromTheTargetDrawsReadsAndTakesWrites) {
    Open(GetParam());
    Surface* target = g_displayDevice.RenderTarget();
    g_displayDevice.Clear(0xFF0000FF);
    DrawQuad(nullptr, 0, 0, 8, 8, 0xFF00FF00);
    const uint32_t green = PixelOf(target, 2, 2), blue = PixelOf(target, 20, 20);
    ASSERT_NE(green, blue);
    SurfaceDesc plain;  // made as the device's back-buffer copy is: no key
    plain.flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    plain.caps.caps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    plain.width = kWidth, plain.height = kHeight;
    Surface* made = nullptr;
    ASSERT_EQ(g_displayDevice.DirectDraw()->CreateSurface(plain, &made), 0);
    CSurface copy(kWidth, kHeight, made);
    Surface* picture = copy.GetSurface();
    ASSERT_EQ(picture->Blt(nullptr, target, nullptr, DDBLT_WAIT, nullptr), 0);

    const auto restoredPixels = [&] {
        g_displayDevice.Clear(0xFFFF0000);
        EXPECT_EQ(target->Blt(nullptr, picture, nullptr, DDBLT_WAIT, nullptr), 0);
        return std::vector<uint32_t>{PixelOf(target, 2, 2), PixelOf(target, 6, 6), PixelOf(target, 20, 20)};
    };
    EXPECT_EQ(restoredPixels(), (std::vector<uint32_t>{green, green, blue}));
    EXPECT_EQ(PixelOf(picture, 2, 2), green);
    EXPECT_EQ(PixelOf(picture, 20, 20), blue);

    ASSERT_EQ(picture->Blt(nullptr, target, nullptr, DDBLT_WAIT, nullptr), 0);
    BltFx fill;
    fill.fillColor = blue;
    const Rect corner{0, 0, 4, 4};
    ASSERT_EQ(picture->Blt(&corner, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fill), 0);
    EXPECT_EQ(restoredPixels(), (std::vector<uint32_t>{blue, green, blue}));
}

INSTANTIATE_TEST_SUITE_P(Formats, TargetCopyTest,
                         ::testing::Values(DisplayFormat::Xrgb8888, DisplayFormat::Rgb565));

// The window's own frame buffer holds its rows bottom up: a picture copied from it keeps the screen's top
// row first.
TEST_F(DisplayTest, PictureCopiedFromTheWindowKeepsItsRowsTopFirst) {
    Open();
    SurfaceDesc screen;
    screen.flags = DDSD_CAPS;
    screen.caps.caps = DDSCAPS_PRIMARYSURFACE;
    Surface* window = nullptr;
    ASSERT_EQ(g_displayDevice.DirectDraw()->CreateSurface(screen, &window), 0);
    BltFx fill;
    fill.fillColor = 0x0000FF;
    ASSERT_EQ(window->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fill), 0);
    fill.fillColor = 0x00FF00;
    const Rect corner{0, 0, 8, 8};
    ASSERT_EQ(window->Blt(&corner, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fill), 0);
    SurfaceDesc shown;
    ASSERT_EQ(window->GetSurfaceDesc(&shown), 0);
    SurfaceDesc plain;
    plain.flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    plain.caps.caps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    plain.width = shown.width, plain.height = shown.height;
    Surface* made = nullptr;
    ASSERT_EQ(g_displayDevice.DirectDraw()->CreateSurface(plain, &made), 0);
    CSurface copy(plain.width, plain.height, made);
    ASSERT_EQ(copy.GetSurface()->Blt(nullptr, window, nullptr, DDBLT_WAIT, nullptr), 0);
    EXPECT_EQ(PixelOf(copy.GetSurface(), 2, 2) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(PixelOf(copy.GetSurface(), 20, 20) & 0xFFFFFF, 0x0000FFu);
    window->Release();
}

TEST_F(DisplayTest, SpriteImagesFillTheirCellAndLeaveTheRestTransparent) {
    Open();
    uint32_t palette[256];
    for (uint32_t i = 0; i < 256; ++i) palette[i] = 0x8000 | i;
    CTexture texture(32, 32, 0);
    std::vector<uint32_t> busy(32 * 32, 0xFFFFFFFF);
    texture.Update(0, 0, 32, 32, busy.data(), false, 0);
    // A 3 x 2 image: 5, then a run of 3 transparent texels that crosses into row 1, then 7.
    const uint8_t encoded[] = {5, 0, 3, 7};
    texture.UploadSprite(1, 1, 4, 3, 3, 2, encoded, palette);
    Surface* s = texture.GetSurface();
    EXPECT_EQ(PixelOf(s, 1, 1), 0x8005u);
    EXPECT_EQ(PixelOf(s, 2, 1), 0u);
    EXPECT_EQ(PixelOf(s, 1, 2), 0u);
    EXPECT_EQ(PixelOf(s, 2, 2), 0x8007u);
    EXPECT_EQ(PixelOf(s, 3, 2), 0u);       // the data ended
    EXPECT_EQ(PixelOf(s, 4, 1), 0u);       // cell column past the image
    EXPECT_EQ(PixelOf(s, 3, 3), 0u);       // cell row past the image
    EXPECT_EQ(PixelOf(s, 5, 1), 0xFFFFu);  // outside the cell
    // A run count of 0, or data that ends early, leaves the rest transparent.
    const uint8_t stops[] = {9, 0, 0, 9, 9};
    texture.UploadSprite(0, 0, 3, 1, 3, 1, stops, palette);
    EXPECT_EQ(PixelOf(s, 0, 0), 0x8009u);
    EXPECT_EQ(PixelOf(s, 1, 0), 0u);
    EXPECT_EQ(PixelOf(s, 2, 0), 0u);
    texture.UploadSprite(28, 28, 8, 8, 8, 8, std::span<const uint8_t>(stops, 1),
                         palette);  // cut at the edges
    EXPECT_EQ(PixelOf(s, 28, 28), 0x8009u);
    EXPECT_EQ(PixelOf(s, 31, 31), 0u);
    // Each row of an image wider than its cell starts where the image's row starts.
    const uint8_t wide[] = {1, 2, 3, 4, 5, 6};  // 3 x 2
    texture.UploadSprite(10, 10, 2, 2, 3, 2, wide, palette);
    EXPECT_EQ(PixelOf(s, 10, 10), 0x8001u);
    EXPECT_EQ(PixelOf(s, 11, 10), 0x8002u);
    EXPECT_EQ(PixelOf(s, 10, 11), 0x8004u);
    EXPECT_EQ(PixelOf(s, 11, 11), 0x8005u);
}

TEST(Palette, ConvertsToArgb1555WithMagentaTransparent) {
    uint8_t palette[256 * 4] = {};
    const uint8_t entries[][4] = {
        {255, 0, 255, 0}, {254, 3, 254, 0}, {253, 0, 255, 0}, {0xF8, 0x80, 0x08, 0}};
    std::memcpy(palette, entries, sizeof entries);
    uint32_t out[256];
    ConvertPalette(out, palette);
    EXPECT_EQ(out[0], 0x0421u);
    EXPECT_EQ(out[1], 0x0421u);
    EXPECT_EQ(out[2], 0x8000u | 31u << 10 | 31u);
    EXPECT_EQ(out[3], 0x8000u | 31u << 10 | 16u << 5 | 1u);
    EXPECT_EQ(out[4], 0x8000u);
}
