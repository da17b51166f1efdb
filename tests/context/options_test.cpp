// The options: reading them with their defaults and clamps, and the option file written at exit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "context/context_owners.h"
#include "context/lua_data_files.h"
#include "context/options.h"
#include "context_fixture.h"
#include "platform/unsaved_files.h"
#include "render/texture_cache.h"
#include "res/sprite_detail.h"

namespace {

// The client's option scripts reduced to what the program relies on: the table, the query, and
// a switch script that rewrites the file with a header of its own.
constexpr char kOptionScript[] =
    "OptionInfoList = {}\n"
    "function l_GetOptionValue(name)\n"
    "  local value = OptionInfoList[name]\n"
    "  if value == nil then return -1 end\n"
    "  return value\n"
    "end\n"
    "function SetCmdOnOffList() end\n";
constexpr char kSwitchScript[] =
    "function SaveToFileCmdOnOffValueEx(kind)\n"
    "  local file = io.open('SaveData\\\\OptionInfo.lua', 'w')\n"
    "  if file == nil then return end\n"
    "  file:write('-- command switches\\r\\n')\n"
    "  file:close()\n"
    "end\n";

struct Owners {
    int bgm = -1, effect = -1, effect3d = -1, width = -1, height = -1, chatMode = -1;
    std::string skin;
    CameraViewLimits limits;
    CameraViewValues view;
};
Owners g_owners;

void RegisterFakeOwners() {
    g_owners = Owners{};
    CContextOwners& o = g_clientContext.Owners();
    o.setBgmVolume = [](int v) { g_owners.bgm = v; };
    o.setEffectVolume = [](int v) { g_owners.effect = v; };
    o.set3dEffectVolume = [](int v) { g_owners.effect3d = v; };
    o.getEffectVolume = [] { return g_owners.effect; };
    o.getSkinName = []() -> const std::string& { return g_owners.skin; };
    o.setSkinName = [](const std::string& name) { g_owners.skin = name; };
    o.getChatMode = [] { return g_owners.chatMode; };
    o.setChatMode = [](int on) { g_owners.chatMode = on; };
    o.getCameraLimits = [] { return g_owners.limits; };
    o.getCameraValues = [] { return g_owners.view; };
    o.setCameraValues = [](const CameraViewValues& v) { g_owners.view = v; };
}

class Options : public ContextTest {
protected:
    Options() { RegisterFakeOwners(); }
    ~Options() override {
        g_spriteDetail.halveWidth = g_spriteDetail.halveHeight = 0;
        SetTextureDetail(2);
    }
    // The option scripts and a stored option file, as the load list runs them.
    void Load(const std::string& stored, bool withSwitchScript = false) {
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        ASSERT_TRUE(Run(kOptionScript));
        if (withSwitchScript) {
            ASSERT_TRUE(Run(kSwitchScript));
        }
        ASSERT_TRUE(Run(stored));
        g_clientContext.Options().LoadOptions();
    }
    void SaveAndReload(bool withSwitchScript) {
        g_clientContext.Options().SaveOptions();
        Load(ReadDiskFile("savedata/OptionInfo.lua"), withSwitchScript);
    }
};

TEST_F(Options, TableOfValuesClampsAndModes) {
    struct Case {
        const char* stored;
        float indoorLatitude, indoorDistance, outdoorLatitude, outdoorDistance;
        int halveWidth, halveHeight, divisor;
    } const cases[] = {
        {"", -45, 300, -45, 300, 0, 0, 1},
        {"OptionInfoList['Indoor_ViewLatitude'] = -70.0 OptionInfoList['Outdoor_ViewLatitude'] = -10.0", -55,
         300, -25, 300, 0, 0, 1},
        {"OptionInfoList['Indoor_ViewDistance'] = 500.0 OptionInfoList['Outdoor_ViewDistance'] = 100.0", -45,
         300, -45, 230, 0, 0, 1},
        {"OptionInfoList['Indoor_ViewDistance'] = 100.0 OptionInfoList['Outdoor_ViewDistance'] = 900.0", -45,
         230, -45, 400, 0, 0, 1},
        {"OptionInfoList['SPRITEMODE'] = 0 OptionInfoList['TEXTUREMODE'] = 0", -45, 300, -45, 300, 1, 1, 4},
        {"OptionInfoList['SPRITEMODE'] = 1 OptionInfoList['TEXTUREMODE'] = 1", -45, 300, -45, 300, 0, 1, 2},
        {"OptionInfoList['SPRITEMODE'] = 5 OptionInfoList['TEXTUREMODE'] = 7", -45, 300, -45, 300, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        g_spriteDetail.halveWidth = g_spriteDetail.halveHeight = 0;
        Load(c.stored);
        EXPECT_FLOAT_EQ(g_owners.view.indoorLatitude, c.indoorLatitude);
        EXPECT_FLOAT_EQ(g_owners.view.indoorDistance, c.indoorDistance);
        EXPECT_FLOAT_EQ(g_owners.view.outdoorLatitude, c.outdoorLatitude);
        EXPECT_FLOAT_EQ(g_owners.view.outdoorDistance, c.outdoorDistance);
        EXPECT_EQ(g_spriteDetail.halveWidth, c.halveWidth);
        EXPECT_EQ(g_spriteDetail.halveHeight, c.halveHeight);
        EXPECT_EQ(g_textureDetail.divisor, c.divisor);
    }
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(Options, SpriteModeOneLeavesTheFirstSwitchAsTheDetailWindowSetIt) {
    g_spriteDetail.halveWidth = 1;
    Load("OptionInfoList['SPRITEMODE'] = 1");
    EXPECT_EQ(g_spriteDetail.halveWidth, 1);
    EXPECT_EQ(g_spriteDetail.halveHeight, 1);
}

TEST_F(Options, RaisingComesBeforeCuttingSoTheMaximumWins) {
    g_owners.limits = {350.0f, 300.0f, 400.0f};
    Load("OptionInfoList['Indoor_ViewDistance'] = 100.0");
    EXPECT_FLOAT_EQ(g_owners.view.indoorDistance, 300.0f);
    EXPECT_FLOAT_EQ(g_owners.view.outdoorDistance, 350.0f);
}

TEST_F(Options, ValuesReachTheirOwners) {
    Load(
        "OptionInfoList['Bgm_Volume'] = 50 OptionInfoList['Effect_Volume'] = 30 "
        "OptionInfoList['ChangeChatMode'] = 5 OptionInfoList['WIDTH'] = 800 OptionInfoList['HEIGHT'] = 600 "
        "OptionInfoList['SkinName'] = 'Dusk' OptionInfoList['LockMouse'] = 9 "
        "OptionInfoList['Show_SkillDescript'] = 1");
    EXPECT_EQ(g_clientContext.Options().m_bgmVolume, 50);
    EXPECT_EQ(g_owners.bgm, 50);
    EXPECT_EQ(g_owners.effect, 30);
    EXPECT_EQ(g_owners.effect3d, 30);
    EXPECT_EQ(g_owners.chatMode, 1);
    EXPECT_EQ(g_owners.skin, "Dusk");
    EXPECT_EQ(g_clientContext.Options().m_bLockMouse, 1);
    EXPECT_EQ(g_clientContext.Options().m_bShowSkillDescript, 1);
    EXPECT_EQ(g_clientContext.m_display.width, 800);
    EXPECT_EQ(g_clientContext.m_display.height, 600);

    Load("OptionInfoList['ISFULLSCREENMODE'] = 1 OptionInfoList['WIDTH'] = 1024");
    EXPECT_EQ(g_clientContext.m_display.width, 1024);  // the options own the screen size in full screen too
}

TEST_F(Options, WrongKindsAndAbsurdSizesReadAsAbsent) {
    Load(
        "OptionInfoList['WIDTH'] = 'wide' OptionInfoList['HEIGHT'] = 1e12 OptionInfoList['Bgm_Volume'] = {} "
        "OptionInfoList['Outdoor_ViewDistance'] = true OptionInfoList['SkinName'] = {} "
        "OptionInfoList['BITPERPIXEL'] = 2^40");
    EXPECT_EQ(g_clientContext.m_display.width, 640);
    EXPECT_EQ(g_clientContext.m_display.height, 480);
    EXPECT_EQ(g_clientContext.Options().m_bgmVolume, 100);
    EXPECT_FLOAT_EQ(g_owners.view.outdoorDistance, 300.0f);
    EXPECT_EQ(g_owners.skin, "<Basic Skin>");
    EXPECT_EQ(g_clientContext.m_display.bitPerPixel, 16);
}

TEST_F(Options, MissingQueryScriptGivesOneBoxAndEveryDefault) {
    g_clientContext.LuaDataFiles().m_luaHost.reset();
    ASSERT_TRUE(Run("OptionInfoList = {}"));
    g_clientContext.Options().LoadOptions();
    // SetCmdOnOffList and l_GetOptionValue, each reported once however often it is asked for
    ASSERT_EQ(m_boxes.boxes.size(), 2u);
    EXPECT_EQ(m_boxes.boxes[1].caption, "l_GetOptionValue");
    EXPECT_EQ(g_clientContext.m_display.width, 640);
}

constexpr char kGoldenOptionLines[] =
    "OptionInfoList[\"Trilinear\"] = 0\r\n"
    "OptionInfoList[\"Bgm_Volume\"] = 100\r\n"
    "OptionInfoList[\"Effect_Volume\"] = 100\r\n"
    "OptionInfoList[\"AutoOpen1to1Window\"] = 1\r\n"
    "OptionInfoList[\"AutoOpen1to1Window_Friend\"] = 1\r\n"
    "OptionInfoList[\"PlaySound_Open1to1Window\"] = 1\r\n"
    "OptionInfoList[\"Outdoor_ViewLatitude\"] = -45.000000\r\n"
    "OptionInfoList[\"Outdoor_ViewDistance\"] = 300.000000\r\n"
    "OptionInfoList[\"Indoor_ViewLatitude\"] = -45.000000\r\n"
    "OptionInfoList[\"Indoor_ViewDistance\"] = 300.000000\r\n"
    "OptionInfoList[\"SkinName\"] = \"<Basic Skin>\"\r\n"
    "OptionInfoList[\"ChannelCopID\"] = 0\r\n"
    "OptionInfoList[\"Window_XPos\"] = 0\r\n"
    "OptionInfoList[\"Window_YPos\"] = 0\r\n"
    "OptionInfoList[\"Simplicity_SkillList\"] = 0\r\n"
    "OptionInfoList[\"Show_SkillDescript\"] = 0\r\n"
    "OptionInfoList[\"ChangeChatMode\"] = 1\r\n"
    "OptionInfoList[\"LockMouse\"] = 0\r\n"
    "OptionInfoList[\"ShowBattleFieldIcon\"] = 1\r\n"
    "OptionInfoList[\"MouseExclusive\"] = 1\r\n"
    "OptionInfoList[\"ShowMiniMap\"] = 0\r\n"
    "OptionInfoList[\"ShowTownMarks\"] = 0\r\n"
    "OptionInfoList[\"ISFULLSCREENMODE\"] = 0\r\n"
    "OptionInfoList[\"WIDTH\"] = 640\r\n"
    "OptionInfoList[\"HEIGHT\"] = 480\r\n"
    "OptionInfoList[\"BITPERPIXEL\"] = 16\r\n"
    "OptionInfoList[\"DEVICECNT\"] = 0\r\n"
    "OptionInfoList[\"MODECNT\"] = 0\r\n"
    "OptionInfoList[\"SPRITEMODE\"] = 2\r\n"
    "OptionInfoList[\"TEXTUREMODE\"] = 2\r\n"
    "OptionInfoList[\"bLockItemDropFromItemWnd\"] = 0\r\n";

TEST_F(Options, TheOptionFileKeepsItsSizeOverRepeatedSaves) {
    for (const bool withScript : {false, true}) {
        SCOPED_TRACE(withScript ? "with the switch script" : "without it");
        std::filesystem::remove(m_game / "savedata/OptionInfo.lua");
        Load("", withScript);
        const std::string golden =
            std::string(withScript ? "-- command switches\r\n" : "") + kGoldenOptionLines;
        for (int run = 0; run < 3; ++run) {
            SaveAndReload(withScript);
            EXPECT_EQ(ReadDiskFile("savedata/OptionInfo.lua"), golden);
        }
    }
    // Only the missing switch script is reported, once for each fresh state.
    ASSERT_EQ(m_boxes.boxes.size(), 3u);
    for (const auto& box : m_boxes.boxes) EXPECT_EQ(box.caption, "SaveToFileCmdOnOffValueEx");
}

TEST_F(Options, ASwitchScriptThatWritesNoFileLeavesNoFile) {
    Load("");
    ASSERT_TRUE(Run("function SaveToFileCmdOnOffValueEx(kind) end"));
    g_clientContext.Options().SaveOptions();
    EXPECT_FALSE(std::filesystem::exists(m_game / "savedata/OptionInfo.lua"));
}

// The switch script's part goes into the one write of the whole file: the file on disk is the last
// save's until then (the script reads it back after its close), never the script's part alone. A
// save that would write what the file holds writes nothing.
TEST_F(Options, TheOptionFileIsWrittenOnceAndOnlyWhenItChanges) {
    Load("", true);
    g_clientContext.Options().SaveOptions();
    const std::string last = ReadDiskFile("savedata/OptionInfo.lua");
    ASSERT_TRUE(
        Run("function SaveToFileCmdOnOffValueEx(kind)\n"
            "  local file = io.open('SaveData\\\\OptionInfo.lua', 'w')\n"
            "  file:write('-- other switches\\r\\n')\n"
            "  file:close()\n"
            "  local back = io.open('SaveData\\\\OptionInfo.lua', 'rb')\n"
            "  local seen = io.open('SaveData\\\\seen.txt', 'wb')\n"
            "  seen:write(back:read('*a'))\n"
            "  back:close()\n"
            "  seen:close()\n"
            "end\n"));
    g_clientContext.Options().SaveOptions();
    EXPECT_EQ(ReadDiskFile("savedata/seen.txt"), last);
    EXPECT_EQ(ReadDiskFile("savedata/OptionInfo.lua"),
              std::string("-- other switches\r\n") + kGoldenOptionLines);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_game / "savedata"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"OptionInfo.lua", "seen.txt"})) << "a temporary file left";
    // Saved again unchanged, the file is not written again.
    const std::string optionFile = m_game / "savedata/OptionInfo.lua";
    struct stat before {
    }, after{};
    ASSERT_EQ(::stat(optionFile.c_str(), &before), 0);
    g_clientContext.Options().SaveOptions();
    ASSERT_EQ(::stat(optionFile.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    g_clientContext.Options().m_bgmVolume = 17;
    g_clientContext.Options().SaveOptions();
    ASSERT_EQ(::stat(optionFile.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "a changed option was not saved";
}

// An option file that cannot be replaced (a folder stands in for a read-only file, which the
// superuser could still write) is reported by its name, what failed and why, in the box and the
// log, once a session however often it is saved.
TEST_F(Options, AnOptionFileThatCannotBeWrittenIsReportedOnceWithTheReason) {
    Load("");
    std::filesystem::remove(m_game / "savedata/OptionInfo.lua");
    std::filesystem::create_directory(m_game / "savedata/OptionInfo.lua");
    testing_support::LogCapture log(platform::log::Category::File, {"OptionInfo"});
    g_clientContext.Options().SaveOptions();
    g_clientContext.Options().SaveOptions();
    // The missing switch script's box, then the file's.
    ASSERT_EQ(m_boxes.boxes.size(), 2u);
    EXPECT_EQ(m_boxes.boxes[1].text, "SaveData\\OptionInfo.lua\ncannot be written: Is a directory");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "Settings cannot be saved to " +
                  (std::filesystem::current_path() / "savedata/OptionInfo.lua").string() +
                  ": Is a directory");
}

// A save that runs out of disk midway (a file size limit stands for the full disk) keeps the last
// whole file, and says so.
TEST_F(Options, ASaveCutShortKeepsTheLastWholeFile) {
    Load("");
    g_clientContext.Options().SaveOptions();
    const std::string whole = ReadDiskFile("savedata/OptionInfo.lua");
    ASSERT_GT(whole.size(), 600u);
    g_clientContext.Options().m_bgmVolume = 17;
    m_boxes.boxes.clear();
    {
        testing_support::FileSizeLimit full(300);
        g_clientContext.Options().SaveOptions();
    }
    EXPECT_EQ(ReadDiskFile("savedata/OptionInfo.lua"), whole);
    ASSERT_FALSE(m_boxes.boxes.empty());
    EXPECT_EQ(m_boxes.boxes.back().text, "SaveData\\OptionInfo.lua\ncannot be written: File too large");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_game / "savedata"),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left
}

// The switch script writes the option file first: a folder it cannot write in, or a disk that fills
// as it writes, tells the player once which file was not saved and why, as any settings file does,
// and the last whole file stays.
TEST_F(Options, AnOptionFileTheSwitchScriptCannotWriteIsToldOnceByItsNameAndReason) {
    const std::filesystem::path folder = m_game / "savedata";
    struct Case {
        const char* what;
        const char* reason;
        uint64_t fileLimit;  // 0: none
    } const cases[] = {{"a read-only folder", "Permission denied", 0}, {"a full disk", "File too large", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ForgetUnsavedFiles();
        Load("", true);
        g_clientContext.Options().m_bgmVolume = 40;
        g_clientContext.Options().SaveOptions();
        const std::string whole = ReadDiskFile("savedata/OptionInfo.lua");
        ASSERT_NE(whole.find("-- command switches"), std::string::npos);
        g_clientContext.Options().m_bgmVolume = 17;
        m_boxes.boxes.clear();
        {
            const testing_support::PermissionsHold permissions;
            std::optional<testing_support::FileSizeLimit> full;
            if (c.fileLimit != 0) full.emplace(c.fileLimit);
            if (c.fileLimit == 0)
                std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::remove);
            g_clientContext.Options().SaveOptions();
            g_clientContext.Options().SaveOptions();
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add);
        }
        ASSERT_EQ(m_boxes.boxes.size(), 1u);
        EXPECT_EQ(m_boxes.boxes[0].text,
                  std::string("SaveData\\OptionInfo.lua\ncannot be written: ") + c.reason);
        EXPECT_EQ(ReadDiskFile("savedata/OptionInfo.lua"), whole);
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()),
            1);  // no temporary file left
    }
}

TEST_F(Options, SkinNamesComeBackByteForByte) {
    // quotes, backslashes, line breaks, a double-byte character whose trail byte is a backslash
    const std::string awkward = "My \"skin\" \\ two\r\nlines \x95\x5C end\x01";
    Load("");
    g_owners.skin = awkward;
    g_owners.view = {-30.5f, 333.25f, -40.0f, 250.0f};
    SaveAndReload(false);
    EXPECT_EQ(g_owners.skin, awkward);
    EXPECT_FLOAT_EQ(g_owners.view.outdoorLatitude, -30.5f);
    EXPECT_FLOAT_EQ(g_owners.view.outdoorDistance, 333.25f);

    // a name too long for its line is not written, so the next start has the basic skin
    g_owners.skin = std::string(300, 'x');
    SaveAndReload(false);
    EXPECT_EQ(g_owners.skin, "<Basic Skin>");
    EXPECT_NE(ReadDiskFile("savedata/OptionInfo.lua").find("\"bLockItemDropFromItemWnd\"] = 0\r\n"),
              std::string::npos);
}

TEST_F(Options, WindowPositionIsReadWithItsDefault) {
    Load("OptionInfoList['Window_XPos'] = 12");
    EXPECT_EQ(g_clientContext.Options().GetOptionInt("Window_XPos", 99), 12);
    EXPECT_EQ(g_clientContext.Options().GetOptionInt("Window_YPos", 99), 99);
    EXPECT_EQ(g_clientContext.Options().GetOptionString("Window_XPos", "none"), "12");
    EXPECT_FLOAT_EQ(g_clientContext.Options().GetOptionFloat("Window_YPos", 2.5f), 2.5f);
}

// Each mini-map switch is read on its own, any number but 0 turning it on, and comes back from the file.
TEST_F(Options, TheMiniMapSwitchesComeBackFromTheOptionFile) {
    COptions& options = g_clientContext.Options();
    Load("OptionInfoList['ShowMiniMap'] = 5");
    EXPECT_EQ(options.m_isShowMiniMap, 1);
    EXPECT_EQ(options.m_isShowTownMarks, 0);
    options.m_isShowMiniMap = 0;
    options.m_isShowTownMarks = 1;
    SaveAndReload(false);
    EXPECT_EQ(options.m_isShowMiniMap, 0);
    EXPECT_EQ(options.m_isShowTownMarks, 1);
}

}  // namespace
