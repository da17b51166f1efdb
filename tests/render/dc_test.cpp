// Bitmap contexts: pixels after fills, block copies, scaling, texture regions and sprite layers, and the
// tiles that carry a context to the screen.
#include <cstdlib>

#include "platform/display.h"
#include "render/dc.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "res/action_res.h"
#include "res/sprite_res.h"
#include "support/display_fixture.h"

using namespace platform;

namespace {

// Reads one stored pixel straight from the row-major array, with y times the width plus x as its
// index. Nothing checks the range, so callers must keep x and y inside the bitmap.
uint32_t Pixel(const CDCBitmap& dc, int x, int y) { return dc.Pixels()[y * dc.Width() + x]; }

// A 16-bit texture holding the given texels from its top-left corner.
void FillTexels(CTexture& texture, const std::vector<uint16_t>& texels, int width) {
    // Rows are stepped by the locked surface's pitch, which counts bytes and can be larger than
    // width times two. That is why the address is worked out on a byte pointer and only then cast
    // to 16-bit texels.
    SurfaceDesc desc;
    ASSERT_GE(texture.GetSurface()->Lock(nullptr, &desc, DDLOCK_WAIT), 0);
    for (size_t i = 0; i < texels.size(); ++i)
        reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(desc.surface) +
                                    (i / width) * desc.pitch)[i % width] = texels[i];
    texture.GetSurface()->Unlock(nullptr);
}

}  // namespace

TEST(BitmapContext, FillsCopiesAndScalesPixels) {
    CDCBitmap dc(40, 30);
    // Clear takes red in its low byte while the stored pixel holds blue there, so 0x000000FF is
    // kept as 0x00FF0000. Colours with equal red and blue, such as 0xFF00FF00, come out unchanged.
    dc.Clear(nullptr, 0x000000FF);
    EXPECT_EQ(Pixel(dc, 0, 0), 0x00FF0000u);
    EXPECT_EQ(Pixel(dc, 39, 29), 0x00FF0000u);
    // Right and bottom are exclusive: this covers x 2 to 4 on row 3 alone, so (5, 3) and (2, 4)
    // keep the earlier fill.
    const Rect rect{2, 3, 5, 4};
    dc.Clear(&rect, 0xFF00FF00);
    EXPECT_EQ(Pixel(dc, 2, 3), 0xFF00FF00u);
    EXPECT_EQ(Pixel(dc, 4, 3), 0xFF00FF00u);
    EXPECT_EQ(Pixel(dc, 5, 3), 0x00FF0000u);
    EXPECT_EQ(Pixel(dc, 2, 4), 0x00FF0000u);

    const uint32_t block[4] = {0xFF112233, kKeyColor, 0xFF445566, 0xFF778899};
    // The last argument makes the key colour a hole. block[1] belongs at (11, 10), which keeps its
    // old red here and takes the key colour itself when the same block is written with false.
    dc.Update(10, 10, 2, 2, block, true);
    EXPECT_EQ(Pixel(dc, 10, 10), 0xFF112233u);
    EXPECT_EQ(Pixel(dc, 11, 10), 0x00FF0000u) << "key colour skipped";
    EXPECT_EQ(Pixel(dc, 11, 11), 0xFF778899u);
    dc.Update(10, 10, 2, 2, block, false);
    EXPECT_EQ(Pixel(dc, 11, 10), kKeyColor);

    // 100 x 100 to 50 x 50: each pixel is the average of two row averages of two pixels.
    std::vector<uint32_t> big(100 * 100);
    // Red changes by column and blue by row, so both directions of the averaging show. A 2 x 2
    // source block gives red (0 + 11) / 2 = 5 in each row and then blue (0 + 7) / 2 = 3, hence
    // 0xFF050003.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            big[y * 100 + x] = 0xFF000000 | uint32_t(x % 2 ? 11 : 0) << 16 | (y % 2 ? 7 : 0);
    CDCBitmap scaled(60, 60);
    scaled.UpdateEx(0, 0, 100, 100, 50, 50, big.data(), false);
    EXPECT_EQ(Pixel(scaled, 0, 0), 0xFF000000u | (11 / 2) << 16 | 7 / 2);
    EXPECT_EQ(Pixel(scaled, 49, 49), 0xFF000000u | (11 / 2) << 16 | 7 / 2);
    // 2 x 1 to 4 x 2: each pixel repeated.
    const uint32_t two[2] = {0xFF0000AA, 0xFF0000BB};
    scaled.UpdateEx(0, 0, 2, 1, 4, 2, two, false);
    EXPECT_EQ(Pixel(scaled, 1, 1), 0xFF0000AAu);
    EXPECT_EQ(Pixel(scaled, 2, 0), 0xFF0000BBu);
}

TEST(BitmapContext, BltFromCutsAtTheEdges) {
    CDCBitmap parent(100, 20), child(50, 10);
    parent.Clear(nullptr, 0);
    child.Clear(nullptr, 0x00FFFFFF);
    // A start at x 100 is just past the right edge, and a negative start draws nothing at all
    // instead of being trimmed: a trimmed copy from -1 would have whitened columns 0 to 48 of row
    // 0.
    parent.BltFrom(100, 0, 50, 10, &child);
    parent.BltFrom(-1, 0, 50, 10, &child);
    for (int x = 0; x < 100; ++x) ASSERT_EQ(Pixel(parent, x, 0), 0u) << x;
    // Past the right edge the copy is trimmed: 10 of the child's 50 columns fit, x 90 to 99. Its
    // 10 rows land on 5 to 14, so row 15 stays clear.
    parent.BltFrom(90, 5, 50, 10, &child);
    EXPECT_EQ(Pixel(parent, 89, 5), 0u);
    EXPECT_EQ(Pixel(parent, 90, 5), 0x00FFFFFFu);
    EXPECT_EQ(Pixel(parent, 99, 14), 0x00FFFFFFu);
    EXPECT_EQ(Pixel(parent, 99, 15), 0u) << "rows past the child are not read";
}

TEST(BitmapContext, SpriteLayersAreCentredAndMirrored) {
    CSprRes spr;
    auto image = std::make_unique<SprImage>();
    image->width = 3, image->height = 1;
    // Index 0 is transparent, so the middle pixel must stay empty. Three columns centred on x 5
    // cover 4 to 6: red, nothing, blue.
    const uint8_t indices[3] = {1, 0, 2};
    image->data = CSprRes::EncodeZeroRuns(indices, 3, 1);
    spr.m_sprites[CSprRes::kPaletteImages].push_back(std::move(image));
    uint32_t colors[256] = {};
    // Palette entries hold five bits a channel, widened by a shift of three: a full 31 becomes
    // 0xF8, not 0xFF.
    colors[1] = 0x7C00, colors[2] = 0x001F;  // red, blue
    CMotion motion;
    motion.m_sprClips.resize(1);
    CDCBitmap dc(10, 10);
    dc.Clear(nullptr, 0);
    dc.DrawSprite(5, 5, &spr, &motion, colors);
    EXPECT_EQ(Pixel(dc, 4, 5), 0xFFF80000u);
    EXPECT_EQ(Pixel(dc, 5, 5), 0u);
    EXPECT_EQ(Pixel(dc, 6, 5), 0xFF0000F8u);
    motion.m_sprClips[0].mirror = 1;
    dc.DrawSprite(5, 7, &spr, &motion, colors);
    EXPECT_EQ(Pixel(dc, 4, 7), 0xFF0000F8u);
    EXPECT_EQ(Pixel(dc, 6, 7), 0xFFF80000u);
    dc.DrawSprite(0, 0, &spr, &motion, colors);  // cut at the top-left: nothing written outside
    EXPECT_EQ(Pixel(dc, 0, 0), 0xFF0000F8u) << "the visible part runs from its right edge";
}

TEST_F(DisplayTest, TextureRegionsBlendRepeatAndSkip) {
    Open();
    CDCBitmap dc(16, 16);
    dc.Clear(nullptr, 0x00000000);
    CTexture kind1(8, 8, 1);
    // Kind 1 texels hold four bits each of alpha, red, green and blue. Red 15 widens to 240, and
    // 8/15 of it over black is 128. At zoom 2 the first texel covers x 0 and 1 on rows 0 and 1,
    // and the transparent one starts at x 2.
    FillTexels(kind1, {0x8F00, 0x0FFF}, 8);  // red at alpha nibble 8; a transparent texel
    dc.DrawSurface16(0, 0, &kind1, 0, 0, 2, 1, false, 2, 2);
    const uint32_t blended = uint32_t(240 * (8 * 0.06666667f)) << 16;
    EXPECT_EQ(Pixel(dc, 0, 0), blended);
    EXPECT_EQ(Pixel(dc, 1, 1), blended);
    EXPECT_EQ(Pixel(dc, 2, 0), 0u);

    CTexture kind0(8, 8, 0);
    // In kind 0 bit 15 alone decides whether a texel is drawn, so the white 0x7FFF leaves x 4
    // empty once mirroring has put it there.
    FillTexels(kind0, {0x801F, 0x7FFF}, 8);  // opaque blue; bit 15 clear
    dc.DrawSurface16(4, 4, &kind0, 0, 0, 2, 1, true, 1, 1);
    EXPECT_EQ(Pixel(dc, 5, 4), 0xFF0000F8u) << "mirrored: the first texel goes right";
    EXPECT_EQ(Pixel(dc, 4, 4), 0u);

    // Zoomed, tinted layers; zoom 0, colour 0 and a clip past the bitmap draw nothing.
    dc.Clear(nullptr, 0);
    dc.DrawTexLayer(0, 0, 16, 16, &kind0, 1, 1, 0, 2, 0xFFFFFFFF, false, 0, 0, 0, 0);
    dc.DrawTexLayer(0, 0, 16, 16, &kind0, 1, 1, 2, 2, 0, false, 0, 0, 0, 0);
    // Here x 1 plus width 16 passes the 16-pixel bitmap, and the whole layer is dropped, not
    // trimmed.
    dc.DrawTexLayer(1, 0, 16, 16, &kind0, 1, 1, 2, 2, 0xFFFFFFFF, false, 0, 0, 0, 0);
    for (int i = 0; i < 16 * 16; ++i) ASSERT_EQ(dc.Pixels()[i], 0u);
    // One texel at zoom 3 by 2 from (2, 2) fills x 2 to 4 and y 2 to 3. The half-grey tint takes
    // blue from 0xF8 to 0x7C.
    dc.DrawTexLayer(0, 0, 16, 16, &kind0, 1, 1, 3, 2, 0xFF808080, false, 2, 2, 0, 0);
    EXPECT_EQ(Pixel(dc, 2, 2), 0xFF00007Cu);
    EXPECT_EQ(Pixel(dc, 4, 3), 0xFF00007Cu);
    EXPECT_EQ(Pixel(dc, 5, 2), 0u);
}

TEST_F(DisplayTest, ContextsReachTheScreenAsTilesWithTheKeyTransparent) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    std::unique_ptr<CDCBitmap> dc(g_displayDevice.CreateUIDC(300, 100));
    // A new context is filled with the key colour, so whatever the test leaves unpainted is
    // transparent on screen.
    ASSERT_EQ(Pixel(*dc, 150, 50), kKeyColor);
    const Rect band{0, 40, 300, 60};
    dc->Clear(&band, 0x000000FF);  // red, alpha 0
    g_sceneRendererState.renderer->ClearFrame(true);
    g_displayDevice.Clear(0xFF0000FF);
    // Bitmap (x, y) lands at screen (x - 40, y + 10). The band's rows 40 to 59 show at 50 to 69,
    // so screen row 60 is red, while row 30 is bitmap row 20, still key colour.
    dc->DrawToScreen(-40, 10, 300, 100, 0xFFFFFFFF);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    // A tile carries at most 256 columns here, so 300 splits into 256 and 44.
    ASSERT_EQ(dc->Tiles().size(), 2u);
    EXPECT_EQ(dc->Tiles()[0]->UsedWidth(), 256u);
    EXPECT_EQ(dc->Tiles()[1]->UsedWidth(), 44u);
    EXPECT_EQ(dc->Tiles()[1]->UsedHeight(), 100u);
    EXPECT_FALSE(dc->IsChanged());
    std::vector<uint32_t> screen = ReadScreen();
    // Across the seam between the tiles (bitmap x 255 and 256 at screen x 215 and 216).
    for (int x : {0, 100, 215, 216, 255})
        EXPECT_TRUE(Near(DisplayTest::At(screen, x, 60), 0xFF0000, 8))
            << x << " " << std::hex << DisplayTest::At(screen, x, 60);
    EXPECT_EQ(DisplayTest::At(screen, 100, 30), 0x0000FFu) << "key colour is transparent";

    // Pixels written without marking the context changed are not uploaded again.
    dc->Pixels()[50 * 300 + 150] = 0xFF00FF00;
    g_sceneRendererState.renderer->ClearFrame(true);
    dc->DrawToScreen(-40, 10, 300, 100, 0xFFFFFFFF);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    EXPECT_TRUE(Near(DisplayTest::At(ReadScreen(), 110, 60), 0xFF0000, 8));
    const Rect one{150, 50, 151, 51};
    // This writes the same green to the same pixel as the direct write did, but Clear also marks
    // the context changed, so the next draw uploads it. Bitmap (150, 50) is screen (110, 60).
    dc->Clear(&one, 0xFF00FF00);
    g_sceneRendererState.renderer->ClearFrame(true);
    dc->DrawToScreen(-40, 10, 300, 100, 0xFFFFFFFF);
    ASSERT_TRUE(g_sceneRendererState.renderer->DrawFrame());
    EXPECT_TRUE(Near(DisplayTest::At(ReadScreen(), 110, 60), 0x00FF00, 8));
}
