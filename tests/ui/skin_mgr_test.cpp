// Interface skins: listing the skin folder, choosing a skin, unpacking zipped skins safely, and the
// colour chip a skin brings.
#include "ui/skin_mgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/mode_bridge.h"
#include "core/msg_string_table.h"
#include "main/floor_hooks.h"
#include "res/bitmap_res.h"
#include "res/resource_cache.h"
#include "support/game_folder.h"
#include "support/test_env.h"
#include "ui/ui_bitmaps.h"
#include "writers/bmp_writer.h"
#include "writers/zip_writer.h"

namespace {

namespace stdfs = std::filesystem;

// Checks how the skin manager lists skins, picks one by name, unpacks zipped skins into a
// temporary folder and redirects interface picture paths to it. Tests write skins into their own
// game folder, call Choose, and then ask GetUIResPath or Chip, which is what sets off the
// unpacking. The skin manager, the resource cache and the mode hooks are global, so SetUp and
// TearDown both reset them. The path here is the one a picture has without a skin, so getting it
// back unchanged means that the normal folder is used.
constexpr char kSkinTestChip[] = "유저인터페이스\\colorchip.bmp";

// A game folder of the test's own, in which the game mode runs, with a fresh skin manager.
class SkinFolderTest : public ::testing::Test, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        g_skinMgrObject.Destroy();
        g_skinMgrObject.Construct();
        CResourceCache::GetInstance().UnloadAll();  // pictures an earlier test loaded from another folder
        CResourceCache::GetInstance().RegisterType("bmp", "texture\\", std::make_unique<CBitmapRes>());
        // The second hook reports that the game is running; while it returns false a zipped skin
        // is not unpacked.
        SetModeHooks({nullptr, [] { return true; }});
    }
    void TearDown() override {
        RegisterFloorHooks();
        CResourceCache::GetInstance().UnloadAll();
        g_skinMgrObject.Destroy();
        g_skinMgrObject.Construct();
    }
    void Choose(const std::string& name) {
        // The name goes in first, because the scan is what turns it into the current index.
        g_skinMgr.m_skinName = name;
        g_skinMgr.ScanSkins();
    }
    static uint32_t Chip(int column, int row) {
        int red = 0, green = 0, blue = 0;
        GetColorChip(column, row, &red, &green, &blue);
        // Packs the colour as 0xRRGGBB, so it can be compared directly with the pixel values given
        // to WriteBmp24.
        return uint32_t(red << 16 | green << 8 | blue);
    }
    bool Exists(const std::string& name) const { return stdfs::exists(path() + "/" + name); }

    testing_support::BoxRecorder m_boxes;  // the load errors of the pictures a test removes or breaks
};

TEST_F(SkinFolderTest, ScanListsFoldersAndZipsAndChoosesTheLastOfTheName) {
    // There is no skin folder yet, so the list is empty and an unknown name falls back to the
    // basic skin.
    Choose("Blue");
    EXPECT_EQ(g_skinMgr.GetSkinCount(), 0);
    EXPECT_EQ(g_skinMgr.GetCurrentSkinName(), kBasicSkinName);
    EXPECT_EQ(g_skinMgr.GetCurrentSkinPath(), kBasicSkinName);

    stdfs::create_directories(path() + "/skin/Blue");
    // The extension counts in either case and only at the end of the name, so Dark.ZIP is listed
    // while Dark.zip.bak and readme.txt are not. With the Blue folder that makes three skins.
    for (const char* file : {"skin/Blue.zip", "skin/Dark.ZIP", "skin/Dark.zip.bak", "skin/readme.txt"})
        Put(file, "z");
    Choose("Blue");
    ASSERT_EQ(g_skinMgr.GetSkinCount(), 3);
    // A directory listing has no fixed order, so the test works out which of the two Blues comes
    // last instead of expecting a certain index.
    int lastBlue = -1;
    for (int i = 0; i < 3; ++i) {
        const std::string& name = g_skinMgr.GetSkinName(i);
        const bool zip = g_skinMgr.m_isZip[size_t(i)] != 0;
        EXPECT_TRUE(name == "Blue" || (name == "Dark" && zip)) << name;
        EXPECT_EQ(g_skinMgr.m_skinFolders[size_t(i)],
                  (zip ? "..\\..\\_tmpskin_\\" : "..\\..\\skin\\") + name + "\\");
        if (name == "Blue") lastBlue = i;
    }
    EXPECT_EQ(g_skinMgr.m_currentIndex, lastBlue);
    EXPECT_EQ(g_skinMgr.GetCurrentSkinName(), "Blue");
    // An index outside the list yields the basic name instead of reading past the vector.
    EXPECT_EQ(g_skinMgr.GetSkinName(-1), kBasicSkinName);
    // The choice is exact: another case names no skin.
    Choose("blue");
    EXPECT_EQ(g_skinMgr.m_currentIndex, -1);
}

TEST_F(SkinFolderTest, FlushUnloadsBitmapsOnlyOnAChangeAndMendsBadIndices) {
    stdfs::create_directories(path() + "/skin/Blue");
    stdfs::create_directories(path() + "/skin/Green");
    Choose("Blue");
    // With two skins the index is 0 or 1 depending on the listing order, so 1 - blue below is the
    // other one.
    const int blue = g_skinMgr.m_currentIndex;
    PutData("texture\\probe.bmp", WriteBmp24(1, 1, {0x123456}));
    ASSERT_NE(CResourceCache::GetInstance().Get("probe.bmp"), nullptr);
    // Gone from the disk, the picture is there only while the cache keeps it.
    RemoveData("texture\\probe.bmp");
    // Choosing the skin already in use must leave the cache alone, otherwise the picture could not
    // be found any more.
    g_skinMgr.FlushBitmaps(blue);
    EXPECT_NE(CResourceCache::GetInstance().Get("probe.bmp"), nullptr);
    g_skinMgr.FlushBitmaps(1 - blue);
    EXPECT_EQ(g_skinMgr.GetCurrentSkinName(), "Green");
    EXPECT_EQ(CResourceCache::GetInstance().Get("probe.bmp"), nullptr);

    // Index 2 is the first one past the two skins. Going back to 1 each time makes sure that a
    // valid skin is current before the bad index arrives.
    for (const int outside : {2, 99, -2}) {
        g_skinMgr.FlushBitmaps(1);
        g_skinMgr.FlushBitmaps(outside);
        EXPECT_EQ(g_skinMgr.m_currentIndex, -1) << outside;
        EXPECT_EQ(g_skinMgr.GetCurrentSkinPath(), kBasicSkinName) << outside;
    }
}

TEST_F(SkinFolderTest, TheDemoZipUnpacksOnFirstUseInTheGameAndGoesAtExit) {
    const char* demo = std::getenv("QN_DEMO_DIR");
    ASSERT_NE(demo, nullptr);
    stdfs::create_directories(path() + "/skin");
    stdfs::copy_file(std::string(demo) + "/skin/Ember.zip", path() + "/skin/Ember.zip");
    Choose("Ember");
    // With the game not running the path stays as it was, although a zipped skin is chosen.
    SetModeHooks({nullptr, [] { return false; }});
    EXPECT_STREQ(GetUIResPath(kSkinTestChip), kSkinTestChip);
    EXPECT_FALSE(Exists("_tmpskin_")) << "the login screens unpack nothing";

    SetModeHooks({nullptr, [] { return true; }});
    // The same call in the game unpacks the archive first and then returns the path inside the
    // temporary folder.
    EXPECT_STREQ(GetUIResPath(kSkinTestChip), "..\\..\\_tmpskin_\\Ember\\colorchip.bmp");
    EXPECT_TRUE(Exists("_tmpskin_/Ember/basic_interface/titlebar_mid.bmp"));
    EXPECT_EQ(g_skinMgr.m_unpacked[0], 1);
    EXPECT_EQ(Chip(2, 2), 0xF8E8D0u);

    g_skinMgr.RemoveTempSkin();
    EXPECT_FALSE(Exists("_tmpskin_"));
}

TEST_F(SkinFolderTest, HostileOrDamagedZipsWriteNothingOutsideAndFallBack) {
    const std::string chip = WriteBmp24(1, 1, {0x204060});
    // The first four entries are a path climbing upwards, an absolute path, a symbolic link (mode
    // 0120777) and a file to be written through that link. The last is an ordinary picture that
    // must still be unpacked.
    Put("skin/Bad.zip", WriteZip({{"../../escape.bmp", chip},
                                  {(path() + "/absolute.bmp"), chip},
                                  {"link", "../..", false, 0120777},
                                  {"link/through.bmp", chip},
                                  {"colorchip.bmp", chip}}));
    const std::string whole = WriteZip({{"colorchip.bmp", chip}});
    // Ten bytes fewer cut into the record at the end of a zip, which a reader needs to find the
    // entries.
    Put("skin/Cut.zip", whole.substr(0, whole.size() - 10));
    // The normal folder's chip has a colour of its own, so the colour read shows which folder it
    // came from.
    PutData("texture\\유저인터페이스\\colorchip.bmp", WriteBmp24(1, 1, {0x0A0B0C}));

    Choose("Bad");
    EXPECT_STREQ(GetUIResPath(kSkinTestChip), "..\\..\\_tmpskin_\\Bad\\colorchip.bmp");
    EXPECT_EQ(Chip(0, 0), 0x204060u);
    EXPECT_FALSE(Exists("escape.bmp"));
    EXPECT_FALSE(Exists("absolute.bmp"));
    EXPECT_FALSE(Exists("_tmpskin_/escape.bmp"));
    EXPECT_FALSE(stdfs::is_symlink(path() + "/_tmpskin_/Bad/link"));
    // The link entry was not made as a link, so the file under that name lands in a real folder
    // inside the skin's own.
    EXPECT_TRUE(Exists("_tmpskin_/Bad/link/through.bmp"));

    // A skin whose file name holds backslashes is not unpacked where they would lead.
    Put("skin/..\\..\\Up.zip", WriteZip({{"colorchip.bmp", chip}}));
    Choose("..\\..\\Up");
    EXPECT_STREQ(GetUIResPath(kSkinTestChip), kSkinTestChip);
    EXPECT_FALSE(stdfs::exists(path() + "/../Up"));

    // A damaged archive leaves no folder, so the pictures come from the normal folder.
    Choose("Cut");
    EXPECT_STREQ(GetUIResPath(kSkinTestChip), kSkinTestChip);
    EXPECT_FALSE(Exists("_tmpskin_/Cut"));
    // The flag is set even when unpacking fails; it records the attempt, not the success.
    EXPECT_EQ(g_skinMgr.m_unpacked[0], 1) << "not tried again on every picture";
    EXPECT_EQ(Chip(0, 0), 0x0A0B0Cu);
}

TEST_F(SkinFolderTest, RemovingTheTemporaryFolderLeavesWhatALinkPointsAt) {
    Put("elsewhere/keep.bmp", "k");
    Put("_tmpskin_/Old/own.bmp", "o");
    // One link lies inside a skin's folder and one directly in the temporary folder, so removal
    // meets them at both depths. Following either would delete keep.bmp.
    stdfs::create_directory_symlink(path() + "/elsewhere", path() + "/_tmpskin_/Old/linked");
    stdfs::create_directory_symlink(path() + "/elsewhere", path() + "/_tmpskin_/Top");
    g_skinMgr.RemoveTempSkin();
    EXPECT_FALSE(Exists("_tmpskin_"));
    EXPECT_TRUE(Exists("elsewhere/keep.bmp"));

    // A temporary folder that is itself a link is removed as a link.
    stdfs::create_directory_symlink(path() + "/elsewhere", path() + "/_tmpskin_");
    g_skinMgr.RemoveTempSkin();
    EXPECT_FALSE(stdfs::is_symlink(path() + "/_tmpskin_"));
    EXPECT_TRUE(Exists("elsewhere/keep.bmp"));
}

TEST_F(SkinFolderTest, AChipTooSmallReadsRedOutsideIt) {
    Put("skin/Tiny/colorchip.bmp", WriteBmp24(1, 1, {0x123456}));
    Choose("Tiny");
    EXPECT_EQ(Chip(0, 0), 0x123456u);
    // The chip is a single pixel, so only (0, 0) exists; a position past it or a negative one
    // gives pure red.
    EXPECT_EQ(Chip(2, 2), 0xFF0000u);
    EXPECT_EQ(Chip(-1, 0), 0xFF0000u);
    // A chip that is no bitmap at all reads red everywhere.
    Put("skin/Broken/colorchip.bmp", "BM");
    Choose("Broken");
    // Emptying the cache makes the next lookup load from the disk, where the file holds just the
    // two letters BM.
    CResourceCache::GetInstance().UnloadAll();
    EXPECT_EQ(Chip(0, 0), 0xFF0000u);
}

}  // namespace
