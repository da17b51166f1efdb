// The texture cache: loading bitmaps by name, sharing, missing files, reference counts, purges by
// age on a controlled clock, the texture-detail divisor and two threads asking at once.
#include "render/texture_cache.h"

#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "render/texture.h"
#include "res/bitmap_res.h"
#include "res/res_clock.h"
#include "res/resource_cache.h"
#include "support/display_fixture.h"
#include "support/game_folder.h"
#include "writers/bmp_writer.h"
#include "writers/tga_writer.h"

using testing_support::BoxRecorder;

namespace {

// Drives the global g_textureCache through a real display device, with picture files written into
// a game folder and a clock that moves only when a test changes g_now. SetUp installs that clock
// before a test loads anything, so the use stamps and purge ages are exact numbers. Textures
// belong to the cache, so the tests hold bare pointers, take a reference where one must outlive a
// purge, and wrap only textures they made themselves in unique_ptr. TearDown empties the cache
// before the fixture closes the device.
uint32_t g_now = 100000;
uint32_t FakeNow() { return g_now; }

// Gives "t7.bmp" for 7. The text is copied into the returned string, so the local buffer may go
// out of scope.
std::string NumberedName(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "t%d.bmp", i);
    return name;
}

class TextureCacheTest : public DisplayTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        DisplayTest::SetUp();
        // The clock is a global that tests push forward, so each test has to start it again from
        // the same value.
        g_now = 100000;
        SetResClock(FakeNow);
    }
    void TearDown() override {
        g_textureCache.DestroyAll();  // the device is then released with nothing left on it
        SetResClock(nullptr);
        DisplayTest::TearDown();
    }
    // A solid picture makes any texel a valid probe. The default red reads back as 0xFC00 from a
    // 1555 surface: the alpha bit 0x8000 plus five red bits 0x7C00.
    void PutBmp(const std::string& name, int width, int height, uint32_t color = 0xFF0000) const {
        PutData("texture\\" + name,
                WriteBmp24(width, height, std::vector<uint32_t>(size_t(width * height), color)));
    }
};

}  // namespace

TEST_F(TextureCacheTest, LoadsABitmapOnceAndSharesItsTexture) {
    Open();
    PutBmp("red.bmp", 8, 4);
    PutData("texture\\alpha.tga", WriteTga(2, 2, std::vector<uint32_t>(4, 0x80FF0000), 32, false));
    CTexture* red = g_textureCache.GetTexture("red.bmp");
    ASSERT_NE(red, g_textureCache.DefaultTexture());
    EXPECT_EQ(red->Width(), 8u);
    EXPECT_EQ(red->Height(), 4u);
    EXPECT_EQ(red->Kind(), 0);
    EXPECT_STREQ(red->Name(), "red.bmp");
    EXPECT_EQ(red->LastUse(), g_now);
    EXPECT_EQ(PixelOf(red->GetSurface(), 7, 3), 0xFC00u);  // opaque red in 1555

    CTexture* alpha = g_textureCache.GetTexture("alpha.tga");
    EXPECT_EQ(alpha->Kind(), 1);  // a picture with alpha keeps it
    // Here the surface has four bits per channel: alpha 0x80 becomes 8 and red 0xFF becomes F,
    // giving 0x8F00.
    EXPECT_EQ(PixelOf(alpha->GetSurface(), 1, 1), 0x8F00u);

    // The bitmap went back to the resource manager: a second ask needs no file.
    RemoveData("texture\\red.bmp");
    // Without this step the stamp from the first load would equal the new one, and the check below
    // could not tell whether a hit renews it.
    g_now += 500;
    EXPECT_EQ(g_textureCache.GetTexture("red.bmp"), red);
    EXPECT_EQ(red->LastUse(), g_now);
    EXPECT_EQ(g_textureCache.GetCount(), 2u);
    BoxRecorder boxes;
    EXPECT_EQ(CResourceCache::GetInstance().Get("red.bmp"), nullptr);
}

TEST_F(TextureCacheTest, AMissingFileIsCachedAsOneTransparentTexel) {
    Open();
    BoxRecorder boxes;
    CTexture* missing = g_textureCache.GetTexture("effect\\none.bmp");
    ASSERT_NE(missing, g_textureCache.DefaultTexture());
    EXPECT_EQ(missing->UsedWidth(), 1u);
    EXPECT_EQ(missing->UsedHeight(), 1u);
    EXPECT_EQ(PixelOf(missing->GetSurface(), 0, 0), 0u);
    // The second ask must be answered from the cache; another trip to the file would add a second
    // box to the count below.
    EXPECT_EQ(g_textureCache.GetTexture("effect\\none.bmp"), missing);
    ASSERT_EQ(boxes.boxes.size(), 1u);  // the resource manager's report, once
    EXPECT_EQ(boxes.boxes[0].text, "ResourceError : Can't find file effect\\none.bmp\n");
}

TEST_F(TextureCacheTest, AFailedNameAnswersTheDefaultTextureUntilTheCacheIsCleared) {
    // The file exists but Open() has not been called, so the failure comes from having no device,
    // not from a missing picture.
    PutBmp("red.bmp", 2, 2);
    BoxRecorder boxes;
    EXPECT_EQ(g_textureCache.GetTexture("red.bmp"), g_textureCache.DefaultTexture());
    EXPECT_EQ(g_textureCache.GetTexture(nullptr), g_textureCache.DefaultTexture());
    // A failed name is remembered: asked every frame, it is neither made nor reported again, even
    // once a device would make it, until the cache is cleared.
    const size_t reported = boxes.boxes.size();
    EXPECT_LE(reported, 1u);
    Open();
    EXPECT_EQ(g_textureCache.GetTexture("red.bmp"), g_textureCache.DefaultTexture());
    EXPECT_EQ(boxes.boxes.size(), reported);
    // Neither the remembered failure nor the default texture counts as a cached texture.
    EXPECT_EQ(g_textureCache.GetCount(), 0u);
    EXPECT_EQ(g_textureCache.DefaultTexture()->GetSurface(), nullptr);
    EXPECT_EQ(g_textureCache.DefaultTexture()->Width(), 1u);
    g_textureCache.ReleaseTexture(g_textureCache.DefaultTexture());  // never freed

    g_textureCache.DestroyAll();
    EXPECT_NE(g_textureCache.GetTexture("red.bmp"), g_textureCache.DefaultTexture());
    EXPECT_EQ(g_textureCache.GetCount(), 1u);
}

// A picture that failed at one texture-detail setting is tried again when the setting changes.
TEST_F(TextureCacheTest, AReloadTriesTheFailedNamesAgain) {
    PutBmp("red.bmp", 2, 2);
    {
        BoxRecorder boxes;
        EXPECT_EQ(g_textureCache.GetTexture("red.bmp"), g_textureCache.DefaultTexture());
    }
    Open();
    // ReloadAll has to forget the failed names as well as rebuild textures; opening the device
    // alone would still leave red.bmp answering the default.
    g_textureCache.ReloadAll();
    CTexture* red = g_textureCache.GetTexture("red.bmp");
    ASSERT_NE(red, g_textureCache.DefaultTexture());
    EXPECT_EQ(PixelOf(red->GetSurface(), 1, 1), 0xFC00u);
}

TEST_F(TextureCacheTest, PurgeTakesOnlyUnreferencedTexturesIdleForTheWholeAge) {
    Open();
    for (const char* name : {"held.bmp", "idle.bmp", "used.bmp"}) PutBmp(name, 4, 4);
    CTexture* held = g_textureCache.GetTexture("held.bmp");
    g_textureCache.GetTexture("idle.bmp");
    g_textureCache.GetTexture("used.bmp");
    // GetTexture takes no reference for its caller, which is why idle.bmp can be purged later;
    // only this call protects held.bmp.
    held->AddRef();

    g_now += kResourceExpiryMs;
    g_textureCache.PurgeUnused();
    EXPECT_EQ(g_textureCache.GetCount(), 3u);  // exactly the age is not yet idle
    g_textureCache.GetTexture("used.bmp");     // a use renews the stamp
    // Idle times are now the age plus 1 for held.bmp and idle.bmp, but 1 for used.bmp, so only the
    // unreferenced idle.bmp goes.
    g_now += 1;
    g_textureCache.PurgeUnused();
    EXPECT_EQ(g_textureCache.GetCount(), 2u);

    // Now used.bmp is past the age too, while held.bmp, idle for more than twice the age, stays on
    // its reference alone.
    g_now += kResourceExpiryMs + 1;
    g_textureCache.PurgeUnused();
    EXPECT_EQ(g_textureCache.GetCount(), 1u);
    EXPECT_EQ(g_textureCache.GetTexture("held.bmp"), held);
    held->Release();
}

TEST_F(TextureCacheTest, ReleaseDestroysOnlyTheUnreferencedCachedTexture) {
    Open();
    PutBmp("a.bmp", 4, 4);
    CTexture* a = g_textureCache.GetTexture("a.bmp");
    a->AddRef();
    g_textureCache.ReleaseTexture(a);
    EXPECT_EQ(g_textureCache.GetCount(), 1u);

    // A texture of the caller's own under the same name leaves the cached one alone.
    std::unique_ptr<CTexture> own(g_textureCache.CreateTexture(4, 4, 0, nullptr));
    ASSERT_NE(own, nullptr);
    own->SetName("a.bmp");
    // The cache must match by pointer, not by name. This texture still belongs to the unique_ptr,
    // so freeing it here would delete it twice.
    g_textureCache.ReleaseTexture(own.get());
    EXPECT_EQ(g_textureCache.GetTexture("a.bmp"), a);

    a->Release();
    // With the reference gone this destroys the texture, so the pointer must not be used
    // afterwards.
    g_textureCache.ReleaseTexture(a);
    EXPECT_EQ(g_textureCache.GetCount(), 0u);
}

TEST_F(TextureCacheTest, TextureDetailShrinksTexturesAndReloadRebuildsThem) {
    Open();
    PutBmp("big.bmp", 64, 32);
    const struct {
        int mode;
        uint32_t width, height;
    } cases[] = {{0, 16, 8}, {1, 32, 16}, {2, 64, 32}, {7, 64, 32}};
    // The 64 x 32 picture is divided by 4, 2 and 1 for modes 0, 1 and 2, and mode 7 acts like full
    // detail. LoadTexture hands over a separate texture each time, so no earlier size is reused.
    for (const auto& c : cases) {
        SetTextureDetail(c.mode);
        std::unique_ptr<CTexture> t(g_textureCache.LoadTexture("big.bmp", false));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Width(), c.width) << c.mode;
        EXPECT_EQ(t->Height(), c.height) << c.mode;
    }
    SetTextureDetail(2);
    CTexture* cached = g_textureCache.GetTexture("big.bmp");
    SetTextureDetail(1);
    g_textureCache.ReloadAll();
    // The rebuild happens inside the same CTexture, so pointers held elsewhere stay valid while
    // the size drops from 64 to 32.
    EXPECT_EQ(g_textureCache.GetTexture("big.bmp"), cached);
    EXPECT_EQ(cached->Width(), 32u);
    EXPECT_EQ(PixelOf(cached->GetSurface(), 31, 15), 0xFC00u);
}

TEST_F(TextureCacheTest, TwoThreadsAskingForTheSameNamesShareOneTextureEach) {
    Open();
    constexpr int kNames = 24;
    for (int i = 0; i < kNames; ++i) PutBmp(NumberedName(i), 4, 4);
    // Both vectors get their full size before the thread starts, and each thread fills its own, so
    // the cache is the only thing they contend for.
    std::vector<CTexture*> loader(kNames), main(kNames);
    auto ask = [](std::vector<CTexture*>& out) {
        for (int i = 0; i < kNames; ++i) out[size_t(i)] = g_textureCache.GetTexture(NumberedName(i).c_str());
    };
    std::thread thread(ask, std::ref(loader));
    ask(main);
    thread.join();
    EXPECT_EQ(loader, main);
    // Equal pointers alone would also result if every load had failed and answered the default
    // texture; a count of 24 rules that out, along with duplicates.
    EXPECT_EQ(g_textureCache.GetCount(), size_t(kNames));
}
