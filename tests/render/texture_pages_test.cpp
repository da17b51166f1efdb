// Texture pages: buckets and page sizes, cells filled in order, lookups by image and palette, cell
// reuse after a quarter of the age, page purges through the keep list, the inset of service 10, and
// the cells of a sprite's images freed with them.
#include "render/texture_pages.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "app/client_info.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "res/res_clock.h"
#include "res/sprite_res.h"
#include "support/display_fixture.h"
#include "writers/sprite_writer.h"

namespace {

uint32_t g_pageClockNow = 100000;
uint32_t PageClockNow() { return g_pageClockNow; }

// Display pixels of the kind-0 pages (ARGB 1555): index 1 opaque blue, index 2 opaque red.
const uint32_t kPaletteA[256] = {0, 0x801F, 0xFC00};
const uint32_t kPaletteB[256] = {0, 0xFC00, 0x801F};

class TexturePagesTest : public DisplayTest {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        g_pageClockNow = 100000;
        SetResClock(PageClockNow);
    }
    void TearDown() override {
        SetResClock(nullptr);
        DisplayTest::TearDown();
    }
    // A new image of index 1 everywhere; the fixture keeps its pixels.
    PagedImage Image(int width, int height) {
        const std::vector<uint8_t>& data = m_images.emplace_back(size_t(width * height), 1);
        return {&data, width, height, data};
    }

private:
    std::deque<std::vector<uint8_t>> m_images;
};

}  // namespace

TEST(TexturePages, BucketsAndPageSides) {
    const struct {
        int width, height, bucket;
    } buckets[] = {{20, 40, 1}, {300, 10, 20}, {32, 32, 0}, {33, 32, 5}, {256, 257, 19}, {1, 1000, 4}};
    for (const auto& b : buckets)
        EXPECT_EQ(CTexturePages::BucketOf(b.width, b.height), b.bucket) << b.width << "x" << b.height;
    const int sides[][2] = {{1, 256}, {256, 256}, {257, 512}, {300, 512}, {512, 768}, {600, 768}};
    for (const auto& s : sides) EXPECT_EQ(CTexturePages::PageSide(s[0]), s[1]) << s[0];
}

TEST_F(TexturePagesTest, FillsAPageCellByCellThenStartsAnother) {
    Open();
    CTexturePages pages;
    CTexture* first = nullptr;
    for (int k = 0; k < 32; ++k) {  // 8 x 4 cells of 32 x 64
        PageCoords uv;
        CTexture* page = pages.Add(Image(20, 40), kPaletteA, uv);
        if (k == 0) first = page;
        ASSERT_EQ(page, first);
        const float x = float(k % 8 * 32), y = float(k / 8 * 64);
        EXPECT_FLOAT_EQ(uv.left, x / 256);
        EXPECT_FLOAT_EQ(uv.top, y / 256);
        EXPECT_FLOAT_EQ(uv.right, (x + 20) / 256);
        EXPECT_FLOAT_EQ(uv.bottom, (y + 40) / 256);
    }
    EXPECT_EQ(first->Width(), 256u);
    EXPECT_EQ(first->Kind(), 0);
    EXPECT_EQ(PixelOf(first->GetSurface(), 32 + 19, 64 + 39), 0x801Fu);  // image 9's last texel
    EXPECT_EQ(PixelOf(first->GetSurface(), 32 + 20, 64), 0u);            // the rest of its cell
    EXPECT_EQ(pages.GetPageCount(1), 1u);

    PageCoords uv;
    CTexture* second = pages.Add(Image(20, 40), kPaletteA, uv);
    EXPECT_NE(second, first);
    EXPECT_EQ(pages.GetPageCount(1), 2u);
    EXPECT_FLOAT_EQ(uv.left, 0);
}

TEST_F(TexturePagesTest, WideImagesGetWidePages) {
    Open();
    CTexturePages pages;
    PageCoords uv;
    CTexture* page = pages.Add(Image(300, 10), kPaletteA, uv);
    EXPECT_EQ(page->Width(), 512u);
    EXPECT_EQ(page->Height(), 256u);
    EXPECT_FLOAT_EQ(uv.right, 300.0f / 512);
    EXPECT_EQ(pages.Add(Image(300, 10), kPaletteA, uv), page);  // 1 x 8 cells of 512 x 32
    EXPECT_FLOAT_EQ(uv.top, 32.0f / 256);
    // Wider than the biggest cell: a page of its own that holds it whole.
    CTexture* wider = pages.Add(Image(600, 10), kPaletteA, uv);
    EXPECT_NE(wider, page);
    EXPECT_GE(wider->Width(), 600u);
    EXPECT_FLOAT_EQ(uv.right, 600.0f / float(wider->Width()));
    EXPECT_EQ(pages.GetPageCount(20), 2u);
}

TEST_F(TexturePagesTest, FindAnswersTheCellOfImageAndPalette) {
    Open();
    CTexturePages pages;
    const PagedImage image = Image(20, 40);
    PageCoords added, found, other;
    CTexture* page = pages.Add(image, kPaletteA, added);
    EXPECT_EQ(pages.Find(image, kPaletteA, found), page);
    EXPECT_FLOAT_EQ(found.right, added.right);
    EXPECT_EQ(pages.Find(image, kPaletteB, found), nullptr);
    EXPECT_EQ(pages.Find(Image(20, 40), kPaletteA, found), nullptr);

    // Another palette is another cell, coloured with its own palette.
    EXPECT_EQ(pages.Add(image, kPaletteB, other), page);
    EXPECT_FLOAT_EQ(other.left, 32.0f / 256);
    EXPECT_EQ(PixelOf(page->GetSurface(), 0, 0), 0x801Fu);
    EXPECT_EQ(PixelOf(page->GetSurface(), 32, 0), 0xFC00u);
}

TEST_F(TexturePagesTest, CellsIdleForAQuarterOfTheAgeAreReused) {
    Open();
    CTexturePages pages;
    PageCoords uv;
    const PagedImage oldest = Image(20, 40);
    CTexture* first = pages.Add(oldest, kPaletteA, uv);
    for (int k = 1; k < 32; ++k) pages.Add(Image(20, 40), kPaletteA, uv);

    g_pageClockNow += 3000;
    EXPECT_NE(pages.Add(Image(20, 40), kPaletteA, uv), first);
    EXPECT_EQ(pages.GetPageCount(1), 2u);

    g_pageClockNow += 1000;  // the first page's cells are 4 seconds idle
    EXPECT_EQ(pages.Add(Image(20, 40), kPaletteB, uv), first);
    EXPECT_FLOAT_EQ(uv.left, 0);
    EXPECT_FLOAT_EQ(uv.top, 0);
    EXPECT_EQ(pages.GetPageCount(1), 2u);
    EXPECT_EQ(pages.Find(oldest, kPaletteA, uv), nullptr);  // its cell went to the new image
}

// Lookups go straight to the cells, which must stay theirs as the bucket grows by pages: each image
// is found where it was put, and a lookup stamps its own cell, which is then not reused.
TEST_F(TexturePagesTest, LookupsFindAndStampTheirCellsAsPagesAreAdded) {
    Open();
    CTexturePages pages;
    std::vector<PagedImage> images;
    std::vector<CTexture*> added;
    std::vector<PageCoords> where;
    for (int k = 0; k < 3 * 32 + 1; ++k) {  // four pages of 8 x 4 cells
        PageCoords uv;
        images.push_back(Image(20, 40));
        added.push_back(pages.Add(images.back(), kPaletteA, uv));
        where.push_back(uv);
    }
    ASSERT_EQ(pages.GetPageCount(1), 4u);
    for (size_t k : {0u, 33u, 70u, 96u}) {
        PageCoords found;
        EXPECT_EQ(pages.Find(images[k], kPaletteA, found), added[k]) << k;
        EXPECT_FLOAT_EQ(found.left, where[k].left) << k;
        EXPECT_FLOAT_EQ(found.top, where[k].top) << k;
    }

    g_pageClockNow += kResourceExpiryMs / 4 + 1;  // every cell idle but the one found now
    pages.SetFrameTime(g_pageClockNow);
    PageCoords uv;
    ASSERT_EQ(pages.Find(images[0], kPaletteA, uv), added[0]);
    EXPECT_EQ(pages.Add(Image(20, 40), kPaletteB, uv), added[0]);
    EXPECT_FLOAT_EQ(uv.left, 32.0f / 256);
    EXPECT_EQ(pages.Find(images[0], kPaletteA, uv), added[0]);
}

// The pages' lookups follow the cells: a page purged ahead of another leaves that one's images found
// where they are, and a smaller image in a reused cell leaves none of the former image around it.
TEST_F(TexturePagesTest, LookupsFollowPurgesAndReusedCellsAreClearedAroundTheirImage) {
    Open();
    CTexturePages pages;
    PageCoords uv;
    CTexture* first = nullptr;
    for (int k = 0; k < 32; ++k) first = pages.Add(Image(30, 60), kPaletteA, uv);  // 8 x 4 cells of 32 x 64
    const PagedImage late = Image(20, 40);
    CTexture* second = pages.Add(late, kPaletteA, uv);
    ASSERT_NE(second, first);

    g_pageClockNow += kResourceExpiryMs;
    pages.SetFrameTime(g_pageClockNow);
    EXPECT_EQ(pages.Find(late, kPaletteA, uv), second);
    g_pageClockNow += 1;
    pages.Purge();
    ASSERT_EQ(pages.GetPageCount(1), 1u);
    PageCoords found;
    EXPECT_EQ(pages.Find(late, kPaletteA, found), second);
    EXPECT_FLOAT_EQ(found.right, 20.0f / 256);

    g_pageClockNow += kResourceExpiryMs / 4 + 1;  // the late image's cell is idle now
    const PagedImage smaller = Image(10, 40);
    EXPECT_EQ(pages.Add(smaller, kPaletteB, uv), second);
    EXPECT_EQ(pages.Find(late, kPaletteA, found), nullptr);
    EXPECT_EQ(pages.Find(smaller, kPaletteB, found), second);
    EXPECT_EQ(PixelOf(second->GetSurface(), 9, 39), 0xFC00u);
    EXPECT_EQ(PixelOf(second->GetSurface(), 15, 30), 0u);  // where the late image was
}

TEST_F(TexturePagesTest, PurgedPagesGiveReferencedTexturesBackToTheKeepList) {
    Open();
    CTexturePages pages;
    pages.CreateKeepTextures(1);
    ASSERT_EQ(pages.GetKeepCount(), 1u);
    PageCoords uv;
    const PagedImage small = Image(20, 40);
    CTexture* kept = pages.Add(small, kPaletteA, uv);
    EXPECT_EQ(kept->RefCount(), 1);
    EXPECT_EQ(pages.GetKeepCount(), 0u);
    pages.Add(Image(300, 10), kPaletteA, uv);  // a texture of its own, without a reference

    g_pageClockNow += 10000;
    pages.SetFrameTime(g_pageClockNow);
    pages.Find(small, kPaletteA, uv);  // a hit keeps the page in use
    g_pageClockNow += kResourceExpiryMs - 10000;
    pages.Purge();
    EXPECT_EQ(pages.GetPageCount(20), 1u);  // exactly the age is not yet idle
    g_pageClockNow += 1;
    pages.Purge();
    EXPECT_EQ(pages.GetPageCount(20), 0u);
    EXPECT_EQ(pages.GetPageCount(1), 1u);
    EXPECT_EQ(pages.GetKeepCount(), 0u);  // the wide page's texture was destroyed

    g_pageClockNow += kResourceExpiryMs + 1;
    pages.Purge();
    EXPECT_EQ(pages.GetPageCount(1), 0u);
    EXPECT_EQ(pages.GetKeepCount(), 1u);
    // The next new page of any bucket up to 256 x 256 takes it, cleared.
    EXPECT_EQ(pages.Add(Image(100, 100), kPaletteB, uv), kept);
    EXPECT_EQ(PixelOf(kept->GetSurface(), 0, 100), 0u);

    pages.ReleaseAll();
    EXPECT_EQ(pages.GetPageCount(12), 0u);
    EXPECT_EQ(pages.GetKeepCount(), 1u);
}

TEST_F(TexturePagesTest, ServiceTenPullsInTheFarEdgesOfLargeImages) {
    Open();
    g_serviceSettings.serviceType = 10;
    CTexturePages pages;
    PageCoords uv;
    pages.Add(Image(100, 50), kPaletteA, uv);
    EXPECT_FLOAT_EQ(uv.right, 100.0f / 256 - 0.005f);
    EXPECT_FLOAT_EQ(uv.bottom, 50.0f / 256);
    pages.Add(Image(20, 65), kPaletteA, uv);
    EXPECT_FLOAT_EQ(uv.right, 20.0f / 256);
    EXPECT_FLOAT_EQ(uv.bottom, 65.0f / 256 - 0.005f);
}

TEST_F(TexturePagesTest, TheRendererPagesSpriteImagesOnItsSpareTextures) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    SprImage image;
    image.width = 20, image.height = 40;
    image.data.assign(800, 2);
    PageCoords uv;
    EXPECT_EQ(g_sceneRendererState.renderer->FindPagedTexture(&image, kPaletteA, uv), nullptr);
    CTexture* page = g_sceneRendererState.renderer->AddPagedTexture(&image, kPaletteA, uv);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->RefCount(), 1);  // one of the renderer's spare page textures
    EXPECT_EQ(PixelOf(page->GetSurface(), 19, 39), 0xFC00u);
    EXPECT_EQ(g_sceneRendererState.renderer->FindPagedTexture(&image, kPaletteA, uv), page);
    // A frame's end stamps the next frame's finds: the page found then lives a whole age from there.
    g_pageClockNow += 10000;
    g_sceneRendererState.renderer->ClearLists();
    g_sceneRendererState.renderer->FindPagedTexture(&image, kPaletteA, uv);
    g_pageClockNow += kResourceExpiryMs - 5000;
    g_sceneRendererState.renderer->PurgeTexturePages();
    EXPECT_EQ(g_sceneRendererState.renderer->FindPagedTexture(&image, kPaletteA, uv), page);
    g_sceneRendererState.renderer->ReleaseTexturePages();
    EXPECT_EQ(g_sceneRendererState.renderer->FindPagedTexture(&image, kPaletteA, uv), nullptr);
}

// A freed image's cells go with it: an image later given its address must not find them, and the
// next image takes its cell.
TEST_F(TexturePagesTest, ASpritesImagesLeaveThePagesWhenItIsFreed) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    SpriteFile file;
    file.indexed.push_back({20, 40, std::vector<uint8_t>(800, 2)});
    const std::string bytes = WriteSprite(file);
    CSprRes sprite;
    ASSERT_TRUE(sprite.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "x.spr"));
    PageCoords first, next;
    g_sceneRendererState.renderer->AddPagedTexture(sprite.GetImage(CSprRes::kPaletteImages, 0), kPaletteA,
                                                   first);
    sprite.Reset();

    SprImage other;
    other.width = 20, other.height = 40;
    other.data.assign(800, 1);
    CTexture* page = g_sceneRendererState.renderer->AddPagedTexture(&other, kPaletteA, next);
    EXPECT_FLOAT_EQ(next.left, first.left);
    EXPECT_FLOAT_EQ(next.top, first.top);
    EXPECT_EQ(PixelOf(page->GetSurface(), 0, 0), 0x801Fu);  // the new image's pixels

    CTexturePages pages;
    const PagedImage image = Image(20, 40);
    pages.Add(image, kPaletteA, first);
    pages.Add(image, kPaletteB, first);
    pages.Forget(image.key);
    EXPECT_EQ(pages.Find(image, kPaletteA, next), nullptr);
    EXPECT_EQ(pages.Find(image, kPaletteB, next), nullptr);
}
