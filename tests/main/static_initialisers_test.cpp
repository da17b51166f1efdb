// The program-wide objects: the rules of their build and teardown order and the state they start in.
#include "main/static_initialisers.h"
#include "app/language.h"
#include "app/main_window.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "actor/actor_values.h"
#include "actor/status_restore.h"
#include "app/client_info.h"
#include "app/markup_tags.h"
#include "app/time_scheduler.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/map_property_mgr.h"
#include "context/sound_effect_option.h"
#include "core/file.h"
#include "core/msg_string_table.h"
#include "core/packet_id_generator.h"
#include "data/item_info_mgr.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/effect_values.h"
#include "effect/weather_mgr.h"
#include "game/chat_log_file.h"
#include "net/connection.h"
#include "net/packet_length_table.h"
#include "net/start_wait.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/game_folder.h"
#include "support/test_env.h"
#include "ui/skin_mgr.h"
#include "ui/window_mgr.h"

namespace {

// What a slot needs built before it and still there until it is gone: the order's rules, each with
// the reason it holds. A probe tells whether the used slot's object is built; null for a slot
// without an object of its own, whose place is then checked by the order of the events alone.
struct Rule {
    const char* user;
    const char* used;
    bool (*usedIsBuilt)();
};
const Rule kRules[] = {
    // The item information the context reads as it is built comes through the files.
    {"client context", "archive list", [] { return g_archiveSetObject.IsBuilt(); }},
    {"client context", "file search order", [] { return g_fileSearchOrderObject.IsBuilt(); }},
    // Its destructor reads the service type and unloads the embedded fonts.
    {"client context", "service settings", [] { return g_serviceSettingsObject.IsBuilt(); }},
    {"client context", "embedded fonts", nullptr},
    // The fades read the context's options.
    {"music fades", "client context", [] { return g_clientContextObject.IsBuilt(); }},
};

struct Event {
    std::string name;
    bool built;
    std::vector<bool> usedBuilt;  // per rule of this slot, what the probe saw at this moment
};
std::vector<Event> g_slotEvents;

void Record(const char* name, bool built) {
    Event event{name, built, {}};
    for (const Rule& rule : kRules)
        if (event.name == rule.user && rule.usedIsBuilt) event.usedBuilt.push_back(rule.usedIsBuilt());
    g_slotEvents.push_back(std::move(event));
}

class StaticObjectsTest : public testing::Test {
protected:
    StaticObjectsTest() {
        g_slotEvents.clear();
        SetStaticObjectObserver(&Record);
    }
    ~StaticObjectsTest() override {
        SetStaticObjectObserver(nullptr);
        BuildStaticObjects();  // the tests after this one find them as the test program left them
    }

    const testing_support::ItemInfoBoxesIgnored m_itemInfo;  // rebuilt where no such file is
};

std::vector<std::string> Names(bool built) {
    std::vector<std::string> names;
    for (const Event& e : g_slotEvents)
        if (e.built == built) names.push_back(e.name);
    return names;
}

// Where name comes in names; the size when it is missing.
size_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
    return size_t(std::find(names.begin(), names.end(), name) - names.begin());
}

TEST_F(StaticObjectsTest, EachSlotIsBuiltOnceAndDestroyedInReverse) {
    ASSERT_TRUE(AreStaticObjectsBuilt());
    DestroyStaticObjects();
    EXPECT_FALSE(AreStaticObjectsBuilt());
    EXPECT_FALSE(g_windowMgrObject.IsBuilt());
    EXPECT_FALSE(g_packetLengthTableObject.IsBuilt());
    const std::vector<std::string> destroyed = Names(false);
    g_slotEvents.clear();
    BuildStaticObjects();
    const std::vector<std::string> built = Names(true);

    std::set<std::string> names;
    for (const StaticObjectSlot& slot : GetStaticObjectSlots()) {
        EXPECT_TRUE(slot.name && *slot.name);
        EXPECT_TRUE(names.insert(slot.name).second) << "two slots named " << slot.name;
    }
    EXPECT_EQ(built.size(), GetStaticObjectSlots().size());
    EXPECT_EQ(std::set<std::string>(built.begin(), built.end()), names) << "each slot built once";
    EXPECT_EQ(destroyed, std::vector<std::string>(built.rbegin(), built.rend()));
}

TEST_F(StaticObjectsTest, EachSlotIsBuiltAfterWhatItUsesAndGoesBeforeIt) {
    DestroyStaticObjects();
    BuildStaticObjects();
    const std::vector<std::string> built = Names(true), destroyed = Names(false);
    EXPECT_EQ(built.front(), "upward hooks") << "every other slot may call up through them";
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(std::string(rule.user) + " uses " + rule.used);
        ASSERT_LT(IndexOf(built, rule.user), built.size());
        EXPECT_LT(IndexOf(built, rule.used), IndexOf(built, rule.user));
        EXPECT_LT(IndexOf(destroyed, rule.user), IndexOf(destroyed, rule.used));
    }
    // The probes see the used objects themselves: built when their user is built, still there when it goes.
    for (const Event& e : g_slotEvents)
        for (bool usedBuilt : e.usedBuilt)
            EXPECT_TRUE(usedBuilt) << e.name << (e.built ? " built" : " destroyed");
}

TEST_F(StaticObjectsTest, BuildingAndDestroyingTwiceChangeNothing) {
    BuildStaticObjects();
    EXPECT_TRUE(g_slotEvents.empty());
    DestroyStaticObjects();
    DestroyStaticObjects();
    EXPECT_EQ(g_slotEvents.size(), GetStaticObjectSlots().size());
}

TEST_F(StaticObjectsTest, RebuiltObjectsStartEmpty) {
    g_wordFilter.AddWord("word");
    g_adminAids.push_back(7);
    g_loadingPictures.push_back("x.jpg");
    g_weatherMgr.AddMapWeather("harbour.rsw", "rain");
    g_clientContext.m_display.width = 1024;
    g_serviceSettings.serviceType = 12;
    g_serviceSettings.charsetTagging = true;
    g_soundEffectOption.isSoundOn = 0;
    g_sceneRendererState.renderer =
        new CSceneRenderer(4, nullptr);  // the list deletes a renderer left behind
    GetConnection()->SetHoldSends(true);
    g_isAwaitingAccountId = true;
    g_statusRestoreCount = 2;
    g_actorValuesObject.Object().headOffset = {3, 4};
    g_actorValuesObject.Object().radiusScriptFailed = true;
    g_spriteDepthSlope = 0;
    g_primLimitsBroken = 5;
    SeedEffectRand(99);
    g_chatLogPathObject.Object() = "Chat\\Chat.txt";
    CTimeScheduler* const scheduler = CTimeScheduler::GetInstance();
    ASSERT_NE(scheduler, nullptr);
    DestroyStaticObjects();
    EXPECT_EQ(CTimeScheduler::GetInstance(), nullptr);
    BuildStaticObjects();

    EXPECT_EQ(g_archiveSet.GetPakCount(), 0u);
    EXPECT_EQ(g_wordFilter.GetWordCount(), 0u);
    EXPECT_TRUE(g_adminAids.empty());
    EXPECT_TRUE(g_yellowAids.empty());
    EXPECT_TRUE(g_loadingPictures.empty());
    EXPECT_TRUE(g_weatherMgr.GetMapWeather().empty());
    EXPECT_EQ(g_windowMgr.GetScreenWidth(), 640);
    EXPECT_EQ(g_clientContext.m_display.width, 640);
    EXPECT_EQ(g_serviceSettings.serviceType, 0);
    EXPECT_FALSE(g_serviceSettings.charsetTagging);
    EXPECT_EQ(g_soundEffectOption.isSoundOn, 1);
    EXPECT_EQ(g_sceneRendererState.renderer, nullptr);
    EXPECT_FALSE(GetConnection()->m_holdSends);
    EXPECT_FALSE(g_isAwaitingAccountId);
    EXPECT_EQ(g_statusRestoreCount, 0);
    EXPECT_EQ(g_actorValuesObject.Object().headOffset.x, 0);
    EXPECT_EQ(g_actorValuesObject.Object().headOffset.y, 0);
    EXPECT_FALSE(g_actorValuesObject.Object().radiusScriptFailed);
    EXPECT_EQ(g_spriteDepthSlope, 0.16f);
    EXPECT_EQ(g_primLimitsBroken, 0);
    const int firstDraw = EffectRand();
    SeedEffectRand(1);
    EXPECT_EQ(EffectRand(), firstDraw) << "the effects' sequence starts from seed 1 again";
    EXPECT_TRUE(GetChatLogPath().empty());
    EXPECT_NE(CTimeScheduler::GetInstance(), nullptr);
    EXPECT_EQ(GetPacketLengthTable().GetLength(0x7FFF).first, -1);
    EXPECT_GE(CResourceCache::GetInstance().GetTypeIndex("spr"), 0);  // the prototypes stay registered
}

// A tool builds the same objects in a game folder and reads none of its data; the client does. The
// client comes first, so the tests after this one find the item information as empty as before.
TEST_F(StaticObjectsTest, OnlyTheClientReadsGameDataAsTheObjectsAreBuilt) {
    const testing_support::GameFolder game;
    game.Put("System/iteminfo.lub",
             "function main() AddItem(501, 'a', 'b', 'c', 'd', 0, 1) return true, '' end");
    for (StaticObjectsFor user : {StaticObjectsFor::Client, StaticObjectsFor::Tool}) {
        const bool client = user == StaticObjectsFor::Client;
        SCOPED_TRACE(client ? "client" : "tool");
        DestroyStaticObjects();
        BuildStaticObjects(user);
        ASSERT_NE(CItemInfoMgr::GetInstance(), nullptr);
        EXPECT_EQ(CItemInfoMgr::GetInstance()->m_data.size(), client ? 1u : 0u);
        EXPECT_TRUE(g_contextReadsGameData) << "a context rebuilt on its own reads it";
    }
}

// Every program-wide object is a row of the list: two whole builds and teardowns leave nothing
// behind, and the singletons come and go with their rows.
TEST_F(StaticObjectsTest, TheProgramBuiltAndTornDownTwiceLeavesNothingBehind) {
    DestroyStaticObjects();
    for (int round = 0; round < 2; ++round) {
        BuildStaticObjects();
        EXPECT_NE(CReassemblyPacketMgr::GetInstance(), nullptr);
        EXPECT_NE(CItemInfoMgr::GetInstance(), nullptr);
        EXPECT_NE(CMapPropertyMgr::GetInstance(), nullptr);
        DestroyStaticObjects();
        EXPECT_EQ(CReassemblyPacketMgr::GetInstance(), nullptr);
        EXPECT_EQ(CItemInfoMgr::GetInstance(), nullptr);
        EXPECT_EQ(CEffectMgr::GetInstance(), nullptr);
        EXPECT_EQ(CMapPropertyMgr::GetInstance(), nullptr);
    }
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

TEST(StaticObjectStart, MessageTableAnswersNoMsgUntilLoaded) {
    ResetMsgStringTable();
    for (int id = 0; id < kMsgStringCount; ++id) ASSERT_STREQ(GetMsgTableEntry(id), "NO MSG") << id;
    EXPECT_STREQ(GetMsgStr(0), "NO MSG");
    EXPECT_STREQ(GetMsgStr(kMsgStringCount - 1), "NO MSG");
    EXPECT_STREQ(GetMsgStr(kMsgStringCount), "NO MSG : 2466");
}

TEST(StaticObjectStart, MarkupTagTexts) {
    EXPECT_EQ(kUrlTagOpen, "<URL>");
    EXPECT_EQ(kUrlTagClose, "</URL>");
    EXPECT_EQ(kNaviTagOpen, "<NAVI>");
    EXPECT_EQ(kNaviTagClose, "</NAVI>");
    EXPECT_EQ(kInfoTagOpen, "<INFO>");
    EXPECT_EQ(kInfoTagClose, "</INFO>");
    EXPECT_EQ(kItemLinkTagOpen, "<ITEMLINK>");
    EXPECT_EQ(kItemLinkTagClose, "</ITEMLINK>");
    EXPECT_STREQ(kBasicSkinName, "<Basic Skin>");
}

}  // namespace
