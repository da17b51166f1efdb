// The load list of the Lua data files, seen through scripts of our own, and the context's queries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "context/lua_data_files.h"
#include "context_fixture.h"
#include "platform/unsaved_files.h"
#include "support/log_capture.h"

namespace {

// Checks which Lua scripts the client context loads and in what order, by writing small scripts
// into the test's game folder and running the real load over them. Each script made by Recorder
// adds its own name to the Lua global `loaded`; Write puts it on disk, LoadLuaDataFiles runs it,
// and Loaded reads the global back as a list of names. That global lives in the Lua host, so tests
// that load more than once reset m_luaHost between loads. Besides the order, the tests cover
// fallbacks, damaged files and a value the load takes from a script.
struct Script {
    const char* name;
    bool plain;  // a file on disk rather than a data script
};

// clang-format off
const Script kLoadList[] = {
    {"Lua Files\\DataInfo\\ChangeDirectoryList", false}, {"Lua Files\\MsgString_KR", false},
    {"Lua Files\\Common", false}, {"Lua Files\\wndInfo", false}, {"Lua Files\\HotKey", false},
    {"SaveData\\UserKeys", true},
    {"Lua Files\\Emotion\\EmotionList_F", false}, {"Lua Files\\Emotion\\EmotionList", false},
    {"Lua Files\\DataInfo\\NPCIdentity", false}, {"Lua Files\\DataInfo\\jobName_F", false},
    {"Lua Files\\DataInfo\\jobName", false}, {"Lua Files\\DataInfo\\PetInfo", false},
    {"Lua Files\\DataInfo\\AccessoryId", false}, {"Lua Files\\DataInfo\\accName_F", false},
    {"Lua Files\\DataInfo\\accName", false}, {"xofyldas", false},
    {"SaveData\\ChatWndInfo_U", true}, {"Lua Files\\ChatWndInfo\\ChatWndInfo_F", false},
    {"Lua Files\\SkillInfoz\\jobinheritlist", false}, {"Lua Files\\SkillInfoz\\SkillID", false},
    {"Lua Files\\SkillInfoz\\SkillInfoList", false}, {"Lua Files\\SkillInfoz\\SkillDescript", false},
    {"Lua Files\\SkillInfoz\\skilltreeview", false}, {"Lua Files\\SkillInfoz\\SkillInfo_F", false},
    {"Lua Files\\StateIcon\\EFSTIDs", false}, {"Lua Files\\StateIcon\\StateIconInfo", false},
    {"Lua Files\\StateIcon\\StateIconInfo_F", false}, {"Lua Files\\StateIcon\\StateIconImgInfo", false},
    {"lua files\\seekparty\\party_booking_config", false}, {"lua files\\seekparty\\party_booking_function", false},
    {"System\\LuaFiles514\\OptionInfo", true}, {"Lua Files\\OptionInfo\\CmdInfo", false},
    {"Lua Files\\OptionInfo\\OptionInfo_F", false}, {"SaveData\\OptionInfo", true},
    {"Lua Files\\DataInfo\\SpriteRobeId", false}, {"Lua Files\\DataInfo\\SpriteRobeName_F", false},
    {"Lua Files\\DataInfo\\SpriteRobeName", false},
    {"Lua Files\\SprEditInfo\\2DLayerDir_F", false}, {"Lua Files\\SprEditInfo\\BigLayerDir_male", false},
    {"Lua Files\\SprEditInfo\\BigLayerDir_female", false}, {"Lua Files\\SprEditInfo\\SmallLayerDir_male", false},
    {"Lua Files\\SprEditInfo\\SmallLayerDir_female", false}, {"Lua Files\\Admin\\PCIdentity", false},
    {"Lua Files\\RidingSprEditInfo\\RidingSprEditInfo_F", false},
    {"Lua Files\\RidingSprEditInfo\\RidingSprEditInfo", false},
    {"Lua Files\\DataInfo\\NpcLocationRadius", false}, {"Lua Files\\DataInfo\\NpcLocationRadius_F", false},
    {"Lua Files\\Effect\\NewEffect_F", false}, {"Lua Files\\Effect\\NewEffectFrame_F", false},
    {"Lua Files\\EffectTool\\effectmsgid", false}, {"Lua Files\\EffectTool\\effectfunc", false},
    {"Lua Files\\EffectTool\\EffectToolUtil_ver_2", false},
    {"Lua Files\\SkillEffectInfo\\EffectID", false}, {"Lua Files\\SkillEffectInfo\\ActorState", false},
    {"Lua Files\\SkillEffectInfo\\SkillEffectInfoList", false}, {"Lua Files\\SkillEffectInfo\\SkillEffectInfo_F", false},
    {"Lua Files\\DataInfo\\DavudMoveMapServiceList", false}, {"Lua Files\\DataInfo\\DavudMoveMapServiceList_F", false},
    {"Lua Files\\DataInfo\\HelpMsgStr", false}, {"Lua Files\\EntryQueue\\EntryQueueList", false},
    {"Lua Files\\DataInfo\\WeaponTable", false}, {"Lua Files\\DataInfo\\WeaponTable_F", false},
    {"Lua Files\\DataInfo\\JobIdentity", false}, {"Lua Files\\DataInfo\\ShadowTable", false},
    {"Lua Files\\DataInfo\\ShadowTable_F", false},
};
// clang-format on

std::string DiskName(std::string name) {
    // Outside Windows a backslash is an ordinary character in a file name, so Lua Files\Common has
    // to become Lua Files/Common to land in a folder.
    for (char& c : name)
        if (c == '\\') c = '/';
    return name;
}

// Recorder compares names byte for byte, so these two must keep the spelling of their entries in
// kLoadList, upper and lower case included.
constexpr char kPartyBookingScript[] = "lua files\\seekparty\\party_booking_function";
constexpr char kHotKeyScript[] = "Lua Files\\HotKey";

// Each script records its own name, so the order in which they ran can be read back. The party
// booking's script answers the map-list queries, with no regions; the hot-key script takes the
// client's resets.
std::string Recorder(const std::string& name) {
    std::string quoted;
    // A backslash starts an escape inside a Lua string literal, so each one is doubled; Lua reads
    // back a single one and the name equals its list entry.
    for (char c : name) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
    // Whichever script runs first creates the table and later ones extend it. The name is recorded
    // before the extra text runs, but a syntax error in that text stops the whole chunk, and then
    // nothing is recorded.
    std::string source = "loaded = loaded or {}\nloaded[#loaded + 1] = \"" + quoted + "\"\n";
    if (name == kPartyBookingScript) source += "function queryRegionInfo(i) return i, nil end\n";
    if (name == kHotKeyScript) source += "function ResetTheHotKey() end\n";
    return source;
}

class LuaDataFiles : public ContextTest {
protected:
    void Write(const std::string& name, bool plain, const std::string& extra = "") {
        if (plain)
            WriteDiskFile(DiskName(name) + ".lua", Recorder(name) + extra);
        else
            WriteDataScript(DiskName(name), Recorder(name) + extra);
    }
    // The names come back in running order, joined with bars by a Lua helper defined on the spot;
    // the split relies on names without a bar. If no script recorded itself, `loaded` is nil and
    // the helper joins an empty table instead of failing.
    std::vector<std::string> Loaded() {
        EXPECT_TRUE(Run("function loaded_list() return table.concat(loaded or {}, '|') end"));
        const char* joined = nullptr;
        EXPECT_TRUE(CallLuaFunction(&Host(), "loaded_list", ">s", &joined));
        std::vector<std::string> names;
        std::string all = joined ? joined : "";
        // For a|b the first round finds the bar at 1, stores a and moves start to 2; the second
        // finds none, stores b and ends. The check for an empty text keeps a run without scripts
        // from yielding one empty name.
        for (size_t start = 0; !all.empty() && start <= all.size();) {
            const size_t bar = all.find('|', start);
            names.push_back(all.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        return names;
    }
};

TEST_F(LuaDataFiles, EveryScriptRunsInTheListedOrderFromItsPlace) {
    // Every script also sets ChatSubWnd_1. SaveData\ChatWndInfo_U needs it: without that table the
    // load would go on to the default layout, which is not in kLoadList.
    for (const Script& script : kLoadList) Write(script.name, script.plain, "ChatSubWnd_1 = {}\n");
    g_clientContext.LuaDataFiles().LoadLuaDataFiles();
    std::vector<std::string> want;
    for (const Script& script : kLoadList) want.push_back(script.name);
    EXPECT_EQ(Loaded(), want);
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(LuaDataFiles, ChatWindowLayoutFallsBackToTheDefaultOne) {
    const std::string user = "SaveData\\ChatWndInfo_U", fallback = "Lua Files\\ChatWndInfo\\ChatWndInfo",
                      last = "Lua Files\\ChatWndInfo\\ChatWndInfo_F";
    struct Case {
        const char* what;
        const char* userFile;  // null: no user file
        std::vector<std::string> want;
        const char* winner;  // the value of ChatSubWnd_1.owner after loading
    } const cases[] = {
        {"no user file", nullptr, {fallback, last}, "default"},
        {"user file with its table", "ChatSubWnd_1 = { owner = 'user' }\n", {user, last}, "user"},
        {"user file without the table", "ChatWndOther = 1\n", {user, fallback, last}, "default"},
        {"user file that fails", "error('damaged')\n", {fallback, last}, "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old host still holds `loaded` and ChatSubWnd_1 from the previous case; dropping it
        // makes the next load start without them.
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        // On a case-sensitive file system the two spellings are two folders, so both are cleared
        // of an earlier user file.
        std::filesystem::remove_all(m_game / "SaveData");
        std::filesystem::remove_all(m_game / "savedata");
        if (c.userFile) WriteDiskFile("SaveData/ChatWndInfo_U.lua", c.userFile);
        // The default layout replaces the whole table, so the owner tells which of the two files
        // set it last.
        Write(fallback, false, "ChatSubWnd_1 = { owner = 'default' }\n");
        Write(last, false);
        // The user file records itself only when it runs to its end.
        if (c.userFile && std::strstr(c.userFile, "error") == nullptr)
            WriteDiskFile("SaveData/ChatWndInfo_U.lua", Recorder(user) + c.userFile);
        g_clientContext.LuaDataFiles().LoadLuaDataFiles();
        EXPECT_EQ(Loaded(), c.want);
        ASSERT_TRUE(Run("function owner() return ChatSubWnd_1.owner end"));
        const char* owner = nullptr;
        ASSERT_TRUE(CallLuaFunction(&Host(), "owner", ">s", &owner));
        EXPECT_STREQ(owner, c.winner);
    }
}

// The option file and the chat layout are written over at exit: a damaged one is kept aside first.
TEST_F(LuaDataFiles, ADamagedSavedFileIsKeptAsideAndNamedOnce) {
    platform::ForgetUnsavedFiles();
    // Neither text is a complete Lua chunk. The option file starts with a good line, but the
    // unfinished second one keeps the whole chunk from compiling, and the kept copy must hold
    // both.
    const std::string option = "SaveData/OptionInfo.lua", chat = "SaveData/ChatWndInfo_U.lua",
                      damaged = "OptionInfoList[\"volume\"] = 5\nOptionInfoList[",
                      broken = "ChatSubWnd_1 = {";
    WriteDiskFile(option, damaged);
    WriteDiskFile(chat, broken);
    WriteDiskFile("SaveData/UserKeys.lua", "");
    testing_support::LogCapture log(platform::log::Category::File, {"kept aside"});
    g_clientContext.LuaDataFiles().LoadLuaDataFiles();
    // The second load runs with a new host over the folder as the first one left it. It must
    // neither report the files again nor change the copies, so both are checked only after it.
    g_clientContext.LuaDataFiles().m_luaHost.reset();
    g_clientContext.LuaDataFiles().LoadLuaDataFiles();
    EXPECT_EQ(ReadDiskFile(option + ".bad"), damaged);
    EXPECT_EQ(ReadDiskFile(chat + ".bad"), broken);
    EXPECT_FALSE(std::filesystem::exists(m_game / "SaveData/UserKeys.lua.bad"))
        << "an empty file holds nothing";
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u) << "each named once";
    for (const std::string& file : {chat, option})
        EXPECT_EQ(log.Count("Damaged settings in " + m_game.path() + "/" + file + " kept aside as " +
                            m_game.path() + "/" + file + ".bad"),
                  1u)
            << file;
}

TEST_F(LuaDataFiles, CanDragWndIsSetOnlyByOne) {
    // The values are Lua source: the number 1 and the string '1' both count as one, while 2 and a
    // table give 0. A 0 case follows each 1 case, so m_canDragWnd has to be written back to 0, not
    // just left alone. Naming std::pair in the first entry fixes the element type for the rest.
    for (const auto& [value, want] : {std::pair{"1", 1}, {"2", 0}, {"'1'", 1}, {"{}", 0}}) {
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        WriteDataScript("Lua Files/wndInfo", std::string("CanDragWnd = ") + value);
        g_clientContext.LuaDataFiles().LoadLuaDataFiles();
        EXPECT_EQ(g_clientContext.LuaDataFiles().m_canDragWnd, want) << value;
    }
}

TEST_F(LuaDataFiles, NavigationScriptsFollowTheServerType) {
    struct Case {
        int serverType;
        const char* suffix;
        const char* npcDistance;
    } const cases[] = {
        {0, "_krpri", "Navi_NpcDistance"},
        {1, "_krVnd", "Navi_NpcDistance"},
        {5, "_krLoc", "Navi_npcDistance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverType);
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        std::filesystem::remove_all(m_game / "data");
        g_serviceSettings.serverType = c.serverType;
        std::vector<std::string> want;
        for (const char* name : {"Navi_f", "Navi_Map", "Navi_Npc", "Navi_Mob", "Navi_Link",
                                 "Navi_LinkDistance", c.npcDistance, "Navi_Scroll"}) {
            want.push_back(std::string("Lua Files\\Navigation\\") + name + c.suffix);
            Write(want.back(), false);
        }
        // the other spelling is never asked for
        Write(std::string("Lua Files\\Navigation\\Navi_XpcDistance") + c.suffix, false);
        g_clientContext.LuaDataFiles().LoadLuaDataFiles();
        EXPECT_EQ(Loaded(), want);
    }
}

TEST_F(LuaDataFiles, NavigationStopsWithoutItsFirstScript) {
    // Navi_f_krpri is the script left out. Navi_Map_krpri would record itself if it ran, so its
    // absence from the result shows that the navigation group ends early while the rest of the
    // list goes on.
    Write("Lua Files\\Navigation\\Navi_Map_krpri", false);
    Write("Lua Files\\DataInfo\\HelpMsgStr", false);
    g_clientContext.LuaDataFiles().LoadLuaDataFiles();
    EXPECT_EQ(Loaded(), std::vector<std::string>{"Lua Files\\DataInfo\\HelpMsgStr"});
}

TEST_F(LuaDataFiles, AFailingScriptShowsItsBoxAndTheListGoesOn) {
    WriteDataScript("Lua Files/Common", "this is not lua");
    // These two scripts carry the functions Recorder adds for the load's own calls, so that the
    // box count speaks for Common alone. Most other listed scripts do not exist here, and the
    // expected count of one means that an absent script shows no box.
    Write(kHotKeyScript, false);
    Write(kPartyBookingScript, false);
    g_clientContext.LuaDataFiles().LoadLuaDataFiles();
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "Lua Files\\Common");
    EXPECT_EQ(Loaded(), (std::vector<std::string>{kHotKeyScript, kPartyBookingScript}));
}

}  // namespace
