// The program-wide objects: their build and teardown order and the state they start in.
#include "main/static_initialisers.h"
#include "app/language.h"
#include "app/main_window.h"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <string>
#include <vector>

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
#include "effect/effect_mgr.h"
#include "effect/weather_mgr.h"
#include "net/connection.h"
#include "net/packet_length_table.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "support/test_env.h"
#include "ui/skin_mgr.h"
#include "ui/window_mgr.h"

namespace {

const std::vector<std::string> kBuildOrder = {
    "upward hooks",
    "archive list",
    "file search order",
    "message table",
    "message-table loader",
    "tagged messages",
    "degree tables",
    "display device",
    "display settings",
    "texture cache",
    "texture detail",
    "sprite image textures",
    "renderer",
    "projection values",
    "overlays",
    "screen effect",
    "embedded fonts",
    "font list",
    "service settings",
    "client information",
    "language",
    "start-up values",
    "setup settings",
    "setup flags",
    "sound mode",
    "main window",
    "key script",
    "mouse",
    "frame timer",
    "screenshot counter",
    "tip list",
    "Thai lexicon holder",
    "word filter",
    "opening movie",
    "resource manager",
    "animation bank",
    "replay manager",
    "packet reassembly",
    "connection",
    "item information",
    "client context",
    "sound-effects option",
    "sprite detail",
    "music fades",
    "packet-length table",
    "skin manager",
    "interface services",
    "snap manager",
    "window manager",
    "path finder",
    "camera",
    "actor pick root",
    "darkness flag",
    "frame markers",
    "scene light",
    "guild information",
    "guild tips",
    "item text tables",
    "weather manager",
    "navigation",
    "entry-queue map",
    "replay file manager",
    "game mode lists",
    "game frame values",
    "community window lists",
    "tip-of-the-day list",
    "effect manager",
    "effect memory",
    "entry queue",
    "time scheduler",
    "interface resources",
    "town information",
    "cool-down timers",
    "quest manager",
    "champion monsters",
    "sprite data",
    "map properties",
    "mode host",
};

struct Event {
    std::string name;
    bool built;
    bool archivesBuilt;  // what the observer saw of two real objects at that moment
    bool contextBuilt;
};
std::vector<Event> g_slotEvents;

void Record(const char* name, bool built) {
    g_slotEvents.push_back({name, built, g_archiveSetObject.IsBuilt(), g_clientContextObject.IsBuilt()});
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

TEST_F(StaticObjectsTest, BuiltInOrderDestroyedInReverse) {
    ASSERT_TRUE(AreStaticObjectsBuilt());
    DestroyStaticObjects();
    EXPECT_FALSE(AreStaticObjectsBuilt());
    EXPECT_FALSE(g_windowMgrObject.IsBuilt());
    EXPECT_FALSE(g_packetLengthTableObject.IsBuilt());
    BuildStaticObjects();

    const std::vector<std::string> reversed(kBuildOrder.rbegin(), kBuildOrder.rend());
    EXPECT_EQ(Names(false), reversed);
    EXPECT_EQ(Names(true), kBuildOrder);
    ASSERT_EQ(g_slotEvents.size(), 2 * kBuildOrder.size());
    EXPECT_EQ(GetStaticObjectSlots().size(), kBuildOrder.size());
    // The client context is built after the archive list and goes before it.
    for (const Event& e : g_slotEvents) {
        if (e.name == "archive list") {
            EXPECT_FALSE(e.contextBuilt);
        } else if (e.name == "client context") {
            EXPECT_TRUE(e.archivesBuilt);
            EXPECT_EQ(e.contextBuilt, e.built);
        }
    }
}

TEST_F(StaticObjectsTest, BuildingAndDestroyingTwiceChangeNothing) {
    BuildStaticObjects();
    EXPECT_TRUE(g_slotEvents.empty());
    DestroyStaticObjects();
    DestroyStaticObjects();
    EXPECT_EQ(g_slotEvents.size(), kBuildOrder.size());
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
    EXPECT_NE(CTimeScheduler::GetInstance(), nullptr);
    EXPECT_EQ(GetPacketLengthTable().GetLength(0x7FFF).first, -1);
    EXPECT_GE(CResourceCache::GetInstance().GetTypeIndex("spr"), 0);  // the prototypes stay registered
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
