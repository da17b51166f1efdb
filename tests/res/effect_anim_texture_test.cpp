// Effect animation textures through the texture cache, on a real offscreen display device.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/window.h"
#include "render/display_device.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/effect_anim_res.h"
#include "res/resource_cache.h"
#include "res/resource_types.h"
#include "support/game_folder.h"
#include "support/log_capture.h"
#include "writers/bmp_writer.h"
#include "writers/effect_anim_writer.h"

namespace {

// The texel at (x, y) of a 16-bit texture, as stored.
uint16_t Texel(CTexture* texture, int x, int y) {
    // A failed lock answers 0xDEAD, whose top bit is set, so it cannot pass for a transparent
    // texel.
    platform::SurfaceDesc locked;
    if (texture->GetSurface()->Lock(nullptr, &locked, platform::DDLOCK_WAIT | platform::DDLOCK_READONLY) < 0)
        return 0xDEAD;
    uint16_t v = 0;
    // Rows are pitch bytes apart, which may be more than the width times two, and each texel takes
    // two bytes.
    std::memcpy(&v, static_cast<const uint8_t*>(locked.surface) + y * locked.pitch + x * 2, 2);
    texture->GetSurface()->Unlock(nullptr);
    return v;
}

class EffectAnimTextures : public testing_support::GameFolderTest {
protected:
    // The window is made once for the suite. SetUp then starts the display device on it afresh for
    // each test.
    static void SetUpTestSuite() {
        platform::WindowCreateParams params;
        params.title = "test";
        params.clientWidth = 64;
        params.clientHeight = 64;
        ASSERT_NE(platform::CreateMainWindow(params), nullptr);
    }
    static void TearDownTestSuite() { platform::DestroyMainWindow(platform::MainWindow()); }
    void SetUp() override {
        ASSERT_EQ(g_displayDevice.Init(platform::MainWindow(), nullptr, &platform::IID_IDirect3DHALDevice,
                                       nullptr, 6),
                  0);
        RegisterResourceTypes();
        // Black and white: the black texel must come out transparent.
        PutData("texture\\effect\\ring.bmp", WriteBmp24(2, 1, {0x000000, 0xFFFFFF}));
        EffectAnimFile file;
        // Slot 0 has a file behind it once .bmp is added, and slot 1 has none.
        file.layers = {{{"ring", "gone.tga"}, {}}};
        PutData("texture\\effect\\x.str", WriteEffectAnim(file));
        ASSERT_TRUE(m_str.Load("texture\\effect\\x.str"));
    }
    void TearDown() override {
        // The resource gives its textures back before the cache destroys them. Its destructor runs
        // only after TearDown and gives back whatever it still holds, which by then would be gone.
        // The device is released last, after everything made on it.
        m_str.Reset();
        g_textureCache.DestroyAll();
        CResourceCache::GetInstance().UnloadAll();
        g_displayDevice.Release();
    }
    // The layer's second picture is in no test folder.
    const testing_support::MissingFileBoxes m_missingFiles;
    CEZeffectRes m_str;
};

}  // namespace

TEST_F(EffectAnimTextures, FetchedOnceByTheEffectNameAndHeld) {
    CTexture* ring = m_str.GetTexture(0, 0);
    ASSERT_NE(ring, g_textureCache.DefaultTexture());
    EXPECT_STREQ(ring->Name(), "effect\\ring.bmp");
    EXPECT_EQ(ring->RefCount(), 1);
    EXPECT_EQ(Texel(ring, 0, 0) & 0x8000, 0);       // black is transparent
    EXPECT_EQ(Texel(ring, 1, 0) & 0x8000, 0x8000);  // white stays opaque
    // The second request answers the same texture without taking another reference, so the
    // resource holds one per slot however often a frame asks.
    EXPECT_EQ(m_str.GetTexture(0, 0), ring);
    EXPECT_EQ(ring->RefCount(), 1);
    // A missing file still gives a texture of its own name, held like any other.
    CTexture* gone = m_str.GetTexture(0, 1);
    EXPECT_STREQ(gone->Name(), "effect\\gone.tga");
    EXPECT_EQ(gone->RefCount(), 1);
    m_str.Reset();
    // The cache keeps a texture nobody holds until DestroyAll, which is why both pointers can
    // still be read here.
    EXPECT_EQ(ring->RefCount(), 0);
    EXPECT_EQ(gone->RefCount(), 0);
}

TEST_F(EffectAnimTextures, SlotsPastTheNamesAnswerTheDefaultTexture) {
    // Layer 0 has two names, so index 2 is its first unnamed slot, 109 the last slot and 110 one
    // past the end. Layers 1 and -1 do not exist.
    for (auto [layer, index] : {std::pair{0, 2}, {0, 109}, {0, 110}, {0, -1}, {1, 0}, {-1, 0}})
        EXPECT_EQ(m_str.GetTexture(layer, index), g_textureCache.DefaultTexture()) << layer << " " << index;
    // None of these requests may add a texture to the cache, even though GetTexturePath does form
    // a name for an unnamed slot.
    EXPECT_EQ(g_textureCache.GetCount(), 0u);
}

TEST_F(EffectAnimTextures, DestroyingTheResourceGivesItsTexturesBack) {
    auto* str = static_cast<CEZeffectRes*>(m_str.Clone());
    ASSERT_TRUE(str->Load("texture\\effect\\x.str"));
    CTexture* ring = str->GetTexture(0, 0);
    EXPECT_EQ(ring->RefCount(), 1);
    // Deleted without a Reset, so the destructor itself has to return the reference.
    delete str;
    EXPECT_EQ(ring->RefCount(), 0);
}
