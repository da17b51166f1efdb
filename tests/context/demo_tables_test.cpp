// The demo archive's map tables and Lua data files load without a box, and its scripts answer every
// question the client asks them by name.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "actor/pc_scripts.h"
#include "context/game_option_flags.h"
#include "context/lua_data_files.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "context/on_off_switches.h"
#include "context/options.h"
#include "context/player_name.h"
#include "context/slash_commands.h"
#include "context/view_fog_tables.h"
#include "context_fixture.h"
#include "core/lua_host.h"
#include "core/msg_string_table.h"
#include "core/on_off_bridge.h"
#include "core/service_settings.h"
#include "data/party_booking_data.h"
#include "quest/quest_mgr.h"
#include "support/game_folder.h"
#include "support/test_env.h"

namespace {

class DemoTables : public ContextTest {
protected:
    ~DemoTables() override {
        DestroyMapPropertyMgr();
        CMapPropertyMgr::CreateInstance();
        g_archiveSet.RemoveAll();
    }
};

TEST_F(DemoTables, MapPropertiesViewPointsAndFogLoad) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    g_serviceSettings.serviceType = 0;  // where a missing property script shows a box
    DestroyMapPropertyMgr();
    ASSERT_TRUE(CMapPropertyMgr::CreateInstance());
    CClientContext& c = g_clientContext;
    c.MapProperties().LoadMapInfoTable();
    EXPECT_TRUE(c.ViewFogTables().LoadViewPointTable());
    EXPECT_TRUE(c.ViewFogTables().LoadFogParameterTable());
    EXPECT_TRUE(m_boxes.boxes.empty());

    EXPECT_EQ(CMapPropertyMgr::GetInstance()->GetProperty(1, 7), 1);
    EXPECT_EQ(CMapPropertyMgr::GetInstance()->GetProperty(2, 7), 0);
    int found = 0;
    EXPECT_EQ(c.ViewFogTables().GetViewPointRow("login.rsw", found)[2], "300");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(c.ViewFogTables().GetFogRow("login.rsw", found)[2], "0xCCD8E0");
    EXPECT_EQ(found, 1);
    EXPECT_EQ(c.ViewFogTables().m_viewPointTable.size(), 1u) << "notes make no rows";
    EXPECT_EQ(c.ViewFogTables().m_fogTable.size(), 1u);
}

TEST_F(DemoTables, LuaDataFilesLoadAndTakeTheHotKeyResets) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    CClientContext& c = g_clientContext;
    c.LuaDataFiles().LoadLuaDataFiles();
    EXPECT_TRUE(c.PlayerName().ResetTheHotKey());
    for (const auto& box : m_boxes.boxes) ADD_FAILURE() << box.caption << ": " << box.text;
}

TEST_F(DemoTables, AltPOpensTheBookingSearchOverTheDemosRegionsAndMaps) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    g_clientContext.LuaDataFiles().LoadLuaDataFiles();
    CLuaHost* host = g_clientContext.LuaDataFiles().GetLuaHost();
    int behaviour = -1;
    ASSERT_TRUE(CallLuaFunction(host, "GetBehaviorOfHotKey", "dd>d", 'P', 18, &behaviour));
    EXPECT_EQ(behaviour, 134);
    const PartyBookingMapList list = ReadPartyBookingMapList(host, 1);
    EXPECT_EQ(list.m_regionNames, (std::vector<std::string>{"All regions", "Demo Region", "Hill Country"}));
    ASSERT_EQ(list.m_regionMaps.size(), 3u);
    EXPECT_EQ(list.m_regionMaps.at(2).size(), 2u);
    EXPECT_EQ(list.m_regionMaps.at(3).size(), 3u);
    EXPECT_TRUE(m_boxes.boxes.empty());
}

// The text of one file of the source tree; empty without it.
std::string SourceFile(const char* path) {
    const char* root = std::getenv("QN_SOURCE_DIR");
    if (!root) return {};
    std::ifstream in(std::filesystem::path(root) / path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of every source and header file under the folders of the source tree.
std::vector<std::string> SourcesUnder(std::initializer_list<const char*> folders) {
    namespace fs = std::filesystem;
    std::vector<std::string> sources;
    const char* root = std::getenv("QN_SOURCE_DIR");
    if (!root) return sources;
    for (const char* folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            sources.push_back(text.str());
        }
    return sources;
}

// The script functions the client's sources call by name: the first text of each call through
// the script host or a call loop, and the character drawing's questions.
std::set<std::string> ScriptFunctionsCalled() {
    const std::regex call(R"re((?:CallLuaFunctionV?\(\s*[^,;]+|\.Call\()\s*,?\s*"(\w+)")re");
    std::set<std::string> names;
    for (const std::string& code : SourcesUnder({"src"}))
        for (std::sregex_iterator it(code.begin(), code.end(), call), end; it != end; ++it)
            names.insert((*it)[1]);
    for (int question = 0; question < int(PcScript::Count); ++question)
        names.insert(PcScriptName(PcScript(question)));
    return names;
}

// The message numbers the sources fetch by a number or by a constant (defined in the fetching file,
// else in a header of the folders, such as the text ids' own), alone or as the two choices of a
// condition; numbers worked out as the program runs are left to the road tests, whose log names a
// missing text.
std::set<int> MessagesFetched(std::initializer_list<const char*> folders) {
    const std::regex fetch(
        R"re(GetMsgStr\(\s*(?:[^;()?]*\?\s*((?:msg_texts::)?\w+)\s*:\s*)?((?:msg_texts::)?\w+)\s*\))re");
    const std::regex definition(R"re(\b(\w+)\s*=\s*(\d{1,9})\b)re");  // numbers an int holds
    // Each name's first definition, in its own file and in all files.
    using Definitions = std::map<std::string, int>;
    const std::vector<std::string> sources = SourcesUnder(folders);
    std::vector<Definitions> own(sources.size());
    Definitions all;
    for (size_t i = 0; i < sources.size(); ++i) {
        const std::string& code = sources[i];
        for (std::sregex_iterator it(code.begin(), code.end(), definition), end; it != end; ++it)
            own[i].emplace((*it)[1], std::stoi((*it)[2]));
        all.insert(own[i].begin(), own[i].end());
    }
    const std::string_view qualifier = "msg_texts::";
    Definitions named;
    const std::string header = SourceFile("src/core/msg_text_ids.h");
    for (std::sregex_iterator it(header.begin(), header.end(), definition), end; it != end; ++it)
        named.emplace((*it)[1], std::stoi((*it)[2]));
    std::set<int> numbers;
    for (size_t i = 0; i < sources.size(); ++i)
        for (std::sregex_iterator it(sources[i].begin(), sources[i].end(), fetch), end; it != end; ++it)
            for (size_t choice = 1; choice <= 2; ++choice) {
                if (!(*it)[choice].matched) continue;
                const std::string what = (*it)[choice];
                if (std::isdigit(static_cast<unsigned char>(what[0]))) {
                    numbers.insert(std::stoi(what));
                } else if (what.starts_with(qualifier)) {
                    if (auto id = named.find(what.substr(qualifier.size())); id != named.end())
                        numbers.insert(id->second);
                } else if (auto found = own[i].find(what); found != own[i].end()) {
                    numbers.insert(found->second);
                } else if (auto shared = all.find(what); shared != all.end()) {
                    numbers.insert(shared->second);
                }
            }
    return numbers;
}

TEST_F(DemoTables, TheDemoScriptsDefineEveryFunctionTheClientCalls) {
    const std::set<std::string> called = ScriptFunctionsCalled();
    ASSERT_TRUE(called.count("GetStateIconDescript")) << "the scan finds the client's calls";
    testing_support::GameFolder game;
    std::filesystem::copy(std::filesystem::path(testing_support::DemoDataArchive()).parent_path(),
                          game.path(), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(g_archiveSet.AddPak("data.dpf"));
    g_clientContext.LuaDataFiles().LoadLuaDataFiles();
    // The quest manager loads its scripts itself, into the same host.
    CQuestMgr quests;
    quests.setQuestLuaData();
    lua_State* L = g_clientContext.LuaDataFiles().GetLuaHost()->GetState();
    for (const std::string& name : called) {
        lua_getfield(L, LUA_GLOBALSINDEX, name.c_str());
        EXPECT_TRUE(lua_isfunction(L, -1)) << name << " is called but the demo's scripts do not define it";
        lua_pop(L, 1);
    }
    g_archiveSet.RemoveAll();
}

// The music and effect switches that the sound settings' boxes turn off stay off after a restart:
// the demo's switch script writes them into the option file and reads them back.
// The switch a script reads, as start-up's hook answers it.
bool SwitchValue(const char* word, int& value) {
    const OnOffLookup found = GetOnOffSwitch(word);
    if (!found.setting) return false;
    value = found.setting.FirstByte();
    return true;
}

TEST_F(DemoTables, TheSoundSwitchesOutliveARestart) {
    g_clientContext.SlashCommands().InitSlashCommands();
    SetOnOffHooks({&AddOnOffOption, &SwitchValue});
    testing_support::GameFolder game;
    std::filesystem::copy(std::filesystem::path(testing_support::DemoDataArchive()).parent_path(),
                          game.path(), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(g_archiveSet.AddPak("data.dpf"));
    std::filesystem::create_directory(std::filesystem::path(game.path()) / "savedata");  // as start-up does
    CGameOptionFlags& flags = g_clientContext.GameOptionFlags();
    const auto start = [&] {
        flags.m_isBgmOn = flags.m_isEffectOn = 1;
        flags.m_onOffList.clear();
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        g_clientContext.LuaDataFiles().LoadLuaDataFiles();
        g_clientContext.Options().LoadOptions();
    };
    start();
    flags.m_isBgmOn = 0;
    g_clientContext.Options().SaveOptions();
    start();
    EXPECT_EQ(flags.m_isBgmOn, 0);
    EXPECT_EQ(flags.m_isEffectOn, 1);
    flags.m_isBgmOn = 1;
    flags.m_isEffectOn = 0;
    g_clientContext.Options().SaveOptions();
    start();
    EXPECT_EQ(flags.m_isBgmOn, 1);
    EXPECT_EQ(flags.m_isEffectOn, 0);
    EXPECT_TRUE(m_boxes.boxes.empty());
    flags.m_isEffectOn = 1;
    flags.m_onOffList.clear();
    SetOnOffHooks({});
    g_archiveSet.RemoveAll();
}

}  // namespace

namespace {

// The numbers the text ids' header names; a number named twice fails there.
std::set<int> NamedTextIds() {
    std::set<int> numbers;
    std::istringstream in(SourceFile("src/core/msg_text_ids.h"));
    const std::regex entry(R"re(^\s*(k\w+) = (\d+),)re");
    std::smatch found;
    for (std::string line; std::getline(in, line);) {
        if (!std::regex_search(line, found, entry)) continue;
        EXPECT_TRUE(numbers.insert(std::stoi(found[2])).second) << found[1] << " names a number named before";
    }
    return numbers;
}

// One name per text id: the scan above reads a number by its name, and two names for one text
// would let call sites drift apart again.
TEST_F(DemoTables, TheTextIdsHeaderNamesEachNumberOnce) {
    const std::set<int> named = NamedTextIds();
    EXPECT_TRUE(named.count(1387) && named.count(17)) << "the header's names are read";
}

// The demo shows what the client's messages say: a text its table lacks reads "NO MSG" there (message
// 482 before a new server's name, 1262 over the mercenary's skills).
TEST_F(DemoTables, TheDemoMessageTableHoldsEveryTextTheClientFetches) {
    std::set<int> fetched = MessagesFetched({"src"});
    ASSERT_TRUE(fetched.count(482) && fetched.count(2097) && fetched.count(1262))
        << "the scan finds numbers, constants and a condition's choices";
    // Worked out as the windows run: the shop list's buying title and the auction's tab titles.
    fetched.insert({186, 1056, 1057, 1058, 1059});
    testing_support::GameFolder game;
    std::filesystem::copy(std::filesystem::path(testing_support::DemoDataArchive()).parent_path(),
                          game.path(), std::filesystem::copy_options::recursive);
    ASSERT_TRUE(g_archiveSet.AddPak("data.dpf"));
    g_serviceSettings.serviceType = 0;  // the demo's client information names the Korean service
    LoadMsgStringTable();
    for (int number : fetched) EXPECT_STRNE(GetMsgTableEntry(number), "NO MSG") << "message " << number;
    ResetMsgStringTable();
    g_archiveSet.RemoveAll();
}

}  // namespace
