// The window factory: every row made at two screen sizes, the companions and follow-ups, the recent
// id list, the ids handled apart and the Lua-placed windows.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/lua_data_files.h"
#include "context/options.h"
#include "context/party_friends.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/lua_host.h"
#include "main/floor_hooks.h"
#include "render/scene_renderer.h"
#include "support/game_folder.h"
#include "support/test_env.h"
#include "ui/rect_info.h"
#include "ui/ui_map_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_factory_rows.h"
#include "ui_fixture.h"

namespace {

class WindowFactoryTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        CWindowStates& states = g_clientContext.WindowStates();
        m_kept.Keep(states.m_memorialDungeonName, states.m_navigationX, states.m_navigationY);
        UseScreen(640, 480);
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        UITest::TearDown();
    }
    void UseScreen(int w, int h) {
        m_renderer.SetScreenSize(w, h);
        g_sceneRendererState.renderer = &m_renderer;
    }
    // The class the window was made of.
    static std::string ClassOf(UIWindow* window) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(*window).name(), nullptr, nullptr, &status), std::free);
        return status == 0 ? name.get() : "";
    }
    static std::vector<int> Recent() {
        return {g_windowMgr.m_recentIds.begin(), g_windowMgr.m_recentIds.end()};
    }
    // Runs the queued deletions, as the next frame's mouse processing does.
    void Flush() { Frame(-1, -1); }

    CSceneRenderer m_renderer{4, nullptr};
    testing_support::GameFolder m_game;  // where the windows that keep files (the notice) write them
};

}  // namespace

TEST_F(WindowFactoryTest, RowIdsAreUniqueAndEveryRowMakesItsOwnClass) {
    int previous = -1;
    for (const UIWindowRow& row : WindowRows()) {
        SCOPED_TRACE(row.id);
        // The lookup is a binary search: ids ascend, each once.
        EXPECT_GT(row.id, previous);
        previous = row.id;
        EXPECT_EQ(FindWindowRow(row.id), &row);
        ASSERT_NE(row.make, nullptr) << "start-up registers the makers of the classes above the factory";
        std::unique_ptr<UIWindow> window(row.make(row));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ClassOf(window.get()), row.className);
    }
}

// Until start-up registers the maker of a class above the factory its id has no window, not a
// stand-in of the row's size.
TEST_F(WindowFactoryTest, ARowWithoutItsMakerIsRefused) {
    ResetWindowMakers();
    EXPECT_EQ(FindWindowRow(window_ids::kNewQuestWnd), nullptr);
    EXPECT_EQ(g_windowMgr.MakeWindow(window_ids::kNewQuestWnd), nullptr);
    RegisterFloorHooks();
    UIWindow* quests = g_windowMgr.MakeWindow(window_ids::kNewQuestWnd);
    ASSERT_NE(quests, nullptr);
    EXPECT_EQ(ClassOf(quests), "UINewQuestWnd");
}

TEST_F(WindowFactoryTest, EveryRowMakesItsClassAtItsSizeOnBothScreens) {
    for (auto [sw, sh] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        UseScreen(sw, sh);
        for (int id = 0; id <= kMaxWindowId; ++id) {
            const UIWindowRow* row = FindWindowRow(id);
            if (!row) continue;
            SCOPED_TRACE(id);
            g_clientContext.Companions().m_petJob = g_clientContext.Companions().m_homunKind =
                g_clientContext.Companions().m_mercKind = 1;
            g_clientContext.WindowStates().m_memorialDungeonName = "memorial";
            // The registration window waits while the own booking's window (164) is open.
            if (id == 168) g_windowMgr.DeleteWindow(164);
            g_windowMgr.MakeWindow(id);
            UIWindow* window = g_windowMgr.GetWindow(id);
            if (id == 40) continue;  // the demo's maps allow no vending: checked apart
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(ClassOf(window), row->className);
            // The entry queue's question and help windows, once registered, size themselves.
            if (id == 215 || id == 216) continue;
            // The chat mini window sizes itself to its two icons.
            if (id == 133) {
                EXPECT_EQ(std::pair(window->m_w, window->m_h), std::pair(64, 32));
                continue;
            }
            if (id == 8) continue;  // sized by its saved layout and its tab strip
            // The shop's lists and carts, and the other players' shops, take their saved layouts' sizes.
            if (id == 22 || id == 23 || id == 24 || id == 160 || id == 161) continue;
            if (id == 43 || id == 44 || id == 177 || id == 178) continue;
            if (id == 0) {  // a first start's layout shows the full panel
                EXPECT_EQ(std::pair(window->m_w, window->m_h), std::pair(220, 134));
                continue;
            }
            if (id == 155) continue;  // the Esc menu sizes itself to its buttons
            if (id == 34) {           // the friend list lays itself out at its least size
                EXPECT_EQ(std::pair(window->m_w, window->m_h), std::pair(220, 180));
                continue;
            }
            if (id == 232) {  // the merge window fits its grid to whole cells
                EXPECT_EQ(std::pair(window->m_w, window->m_h), std::pair(195, 155));
                continue;
            }
            // The quest list snaps its empty record's size to its least rows; on the second screen the
            // record holds what the quest window (205), which shares it, stored, held to the list's most.
            if (id == 134) {
                EXPECT_EQ(std::pair(window->m_w, window->m_h),
                          sw == 640 ? std::pair(248, 166) : std::pair(312, 366));
                continue;
            }
            if (id == 10) {  // the own equipment adds its bottom bar
                EXPECT_EQ(std::pair(window->m_w, window->m_h), std::pair(280, 187));
                continue;
            }
            EXPECT_EQ(window->m_w, row->width == kScreenSize ? sw : row->width);
            // The chat window then takes the height of its saved line count.
            const int chatHeight = 24 + 14 * g_windowMgr.m_rectInfo.m_chatWndStatus + 16 + 42;
            EXPECT_EQ(window->m_h, id == 1 ? chatHeight : row->height == kScreenSize ? sh : row->height);
            EXPECT_EQ(window->m_id, id);
        }
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(WindowFactoryTest, RowsArePlacedByTheirRuleOnBothScreens) {
    struct Case {
        int id, x640, y640, x1024, y1024;
    };
    // clang-format off
    const Case cases[] = {
        {3, 185, 300, 377, 480},   {2, 185, 220, 377, 400},   {4, 245, 97, 437, 241},
        {5, 33, 65, 225, 209},     {7, 220, 400, 412, 544},
        {14, 495, 17, 879, 17},    {21, 597, 437, 981, 725},  {46, 185, 180, 377, 360},
        {55, 185, 180, 377, 324},  {91, 222, 112, 414, 256},  {186, 180, 80, 372, 224},
        {204, 320, 150, 704, 150}, {232, 320, 240, 512, 384}, {235, 170, 165, 362, 309},
    };
    // clang-format on
    for (auto [sw, sh] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        UseScreen(sw, sh);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            g_windowMgr.MakeWindow(c.id);
            const UIWindow* window = g_windowMgr.GetWindow(c.id);
            ASSERT_NE(window, nullptr);
            EXPECT_EQ(window->m_x, sw == 640 ? c.x640 : c.x1024);
            EXPECT_EQ(window->m_y, sw == 640 ? c.y640 : c.y1024);
        }
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(WindowFactoryTest, ExistingWindowsAreShownAgainOrMadeAnewByTheirRow) {
    UIWindow* item = g_windowMgr.MakeWindow(8);
    int32_t* show = g_windowMgr.m_rectInfo.Find("ITEMWNDINFO")->Field("SHOW");
    *show = 0;
    item->SetShow(0);
    EXPECT_EQ(g_windowMgr.MakeWindow(8), item);
    EXPECT_EQ(item->m_show, 1);
    EXPECT_EQ(*show, 1);

    UIWindow* first = g_windowMgr.MakeWindow(2);
    UIWindow* second = g_windowMgr.MakeWindow(2);
    EXPECT_NE(first, second);
    EXPECT_EQ(g_windowMgr.GetWindow(2), second);

    EXPECT_EQ(g_windowMgr.MakeWindow(204), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(204), nullptr);
    EXPECT_NE(g_windowMgr.MakeWindow(187), nullptr);
    EXPECT_EQ(g_windowMgr.MakeWindow(187), nullptr);

    UIWindow* spells = g_windowMgr.MakeWindow(99);
    UIWindow* replaced = g_windowMgr.MakeWindow(99);
    EXPECT_NE(spells, replaced);
    EXPECT_EQ(g_windowMgr.GetWindow(99), replaced);
    Flush();
    EXPECT_EQ(g_windowMgr.m_drawList.size(), 6u);  // 8, two of 2, 204, 187, the new 99
}

TEST_F(WindowFactoryTest, CompanionsOpenAndCloseWithTheirWindow) {
    g_windowMgr.MakeWindow(10);
    g_windowMgr.MakeWindow(11);
    EXPECT_NE(g_windowMgr.GetWindow(11), nullptr);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(10));
    EXPECT_EQ(g_windowMgr.GetWindow(11), nullptr);
    EXPECT_EQ(*g_windowMgr.m_rectInfo.Find("EQUIPWNDINFO")->Field("SHOW"), 0);

    // An item's description closes with the inventory, as Alt+E closes it.
    g_windowMgr.MakeWindow(8);
    g_windowMgr.MakeWindow(12);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(8));
    EXPECT_EQ(g_windowMgr.GetWindow(12), nullptr);

    g_windowMgr.MakeWindow(34);
    g_windowMgr.MakeWindow(53);
    g_windowMgr.MakeWindow(68);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(34));
    EXPECT_EQ(g_windowMgr.GetWindow(53), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(68), nullptr);

    // The guild page opens one of the seven guild windows; 59 closes all of them.
    g_windowMgr.m_rectInfo.Find("GUILDWNDINFO")->Reset();
    g_windowMgr.MakeWindow(59);
    g_windowMgr.MakeWindow(63);
    EXPECT_NE(g_windowMgr.GetWindow(60), nullptr);
    g_windowMgr.DeleteWindow(59);
    for (int id = 60; id <= 66; ++id) EXPECT_EQ(g_windowMgr.GetWindow(id), nullptr) << id;

    // The purchase window makes its companion; the shop maker makes and deletes its mirror.
    g_windowMgr.MakeWindow(23);
    EXPECT_NE(g_windowMgr.GetWindow(50), nullptr);
    g_windowMgr.MakeWindow(41);
    EXPECT_NE(g_windowMgr.GetWindow(42), nullptr);
    g_windowMgr.DeleteWindow(41);
    EXPECT_EQ(g_windowMgr.GetWindow(42), nullptr);
}

TEST_F(WindowFactoryTest, TheRecentIdListSkipsUntrackedIds) {
    g_windowMgr.MakeWindow(8);
    g_windowMgr.MakeWindow(12);
    EXPECT_EQ(Recent(), (std::vector<int>{12, 8}));
    // Kept closed, so that the basic info window re-opens nothing.
    *g_windowMgr.m_rectInfo.Find("ITEMWNDINFO")->Field("SHOW") = 0;
    g_windowMgr.MakeWindow(37);
    g_windowMgr.MakeWindow(0);
    g_windowMgr.MakeWindow(33);
    EXPECT_EQ(Recent(), (std::vector<int>{37, 12, 8}));
    EXPECT_EQ(g_windowMgr.GetLastOpenedId(), 37);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(37));
    EXPECT_EQ(Recent(), (std::vector<int>{12, 8}));
    g_windowMgr.TouchWindowId(8);
    EXPECT_EQ(Recent(), (std::vector<int>{8, 12}));

    // The key-stroke window goes but the call says false, so its id stays listed.
    g_windowMgr.MakeWindow(85);
    EXPECT_FALSE(g_windowMgr.DeleteWindow(85));
    EXPECT_EQ(g_windowMgr.GetWindow(85), nullptr);
    EXPECT_EQ(Recent().front(), 85);

    // Window 145 is tracked only while it is shown.
    EXPECT_TRUE(g_windowMgr.IsUntrackedId(145));
    EXPECT_FALSE(g_windowMgr.IsUntrackedId(233));
    g_windowMgr.m_recentIds.clear();
    EXPECT_EQ(g_windowMgr.GetLastOpenedId(), -1);
}

TEST_F(WindowFactoryTest, IdsHandledApart) {
    EXPECT_EQ(g_windowMgr.MakeWindow(-1), nullptr);
    EXPECT_EQ(g_windowMgr.MakeWindow(273), nullptr);
    EXPECT_EQ(g_windowMgr.MakeWindow(54), nullptr);

    // The status window closes the level-up notice.
    g_windowMgr.MakeWindow(21);
    g_windowMgr.MakeWindow(11);
    EXPECT_EQ(g_windowMgr.GetWindow(21), nullptr);

    // The friends id opens the messenger window and gives null.
    EXPECT_EQ(g_windowMgr.MakeWindow(69), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(34), nullptr);

    // No memorial dungeon name, no window; with one it opens and sets the open flag.
    EXPECT_EQ(g_windowMgr.MakeWindow(137), nullptr);
    g_clientContext.WindowStates().m_memorialDungeonName = "dungeon";
    EXPECT_NE(g_windowMgr.MakeWindow(137), nullptr);
    EXPECT_EQ(g_clientContext.WindowStates().m_memorialDunOpen, 1);
    g_windowMgr.DeleteWindow(137);
    EXPECT_EQ(g_clientContext.WindowStates().m_memorialDunOpen, 0);

    // The pet window wants a pet.
    g_clientContext.Companions().m_petJob = -1;
    EXPECT_EQ(g_windowMgr.MakeWindow(88), nullptr);

    // The navigation window starts at cx(360), cy(174) and remembers that place.
    UIWindow* navigation = g_windowMgr.MakeWindow(203);
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->m_x, 360);
    EXPECT_EQ(g_clientContext.WindowStates().m_navigationY, 174);

    // A modal window blocks deletion.
    UIWindow modal;
    g_windowMgr.m_modalWnd = &modal;
    EXPECT_FALSE(g_windowMgr.DeleteWindow(203));
    g_windowMgr.m_modalWnd = nullptr;
    EXPECT_NE(g_windowMgr.GetWindow(203), nullptr);
}

TEST_F(WindowFactoryTest, SecondPasswordWindowsLandInTheLowerRightOfTheFreeArea) {
    for (auto [sw, sh] : {std::pair{640, 480}, std::pair{1024, 768}}) {
        UseScreen(sw, sh);
        for (int i = 0; i < 40; ++i) {
            const int id = i % 2 ? 199 : 200;
            UIWindow* window = g_windowMgr.MakeWindow(id);
            ASSERT_NE(window, nullptr);
            EXPECT_GT(window->m_x, (sw - 540) / 2);
            EXPECT_GT(window->m_y, (sh - 365) / 2);
            // A frame window drawn within snapping reach of the screen's edge lands on it.
            EXPECT_LE(window->m_x, sw - 540);
            EXPECT_LE(window->m_y, sh - 365);
            g_windowMgr.DestroyWindowNow(window);
        }
    }
    // A screen without room for the rule centres them; the pixel left over may go to the edge snap.
    UseScreen(541, 366);
    UIWindow* window = g_windowMgr.MakeWindow(199);
    ASSERT_NE(window, nullptr);
    EXPECT_NEAR(window->m_x, 0, 1);
    EXPECT_NEAR(window->m_y, 0, 1);
}

TEST_F(WindowFactoryTest, LuaPlacedWindowsTakeTheScriptsLayout) {
    g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
    g_clientContext.LuaDataFiles().m_luaHost->Open();
    const char script[] =
        "function GetWindowInfo(id)\n"
        "  if id == 159 then return 77, 34, 512, 384 end\n"
        "  if id == 181 then return 0, 34, 0, 0 end\n"
        "  if id == 182 then return 2000, 34, 0, 0 end\n"
        "  if id == 158 then return 10, 10, 0, 0 end\n"
        "  error('no layout')\n"
        "end\n";
    ASSERT_TRUE(g_clientContext.LuaDataFiles().m_luaHost->RunChunk(
        "layout", reinterpret_cast<const uint8_t*>(script), sizeof(script) - 1));
    UseScreen(800, 600);
    UIWindow* quickSlot = g_windowMgr.MakeWindow(159);
    ASSERT_NE(quickSlot, nullptr);
    EXPECT_EQ(ClassOf(quickSlot), "UIQuikSlotWnd");
    EXPECT_EQ(quickSlot->m_w, 77);
    // Its saved record, reset to its defaults, places it after the script's place.
    const WndInfo* record = g_windowMgr.m_rectInfo.Find("QUICKSLOTWNDINFO");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(quickSlot->m_x, record->x);
    EXPECT_EQ(quickSlot->m_y, record->y);
    // Zero and oversized sizes make nothing, as a class-less id does.
    EXPECT_EQ(g_windowMgr.MakeWindow(181), nullptr);
    EXPECT_EQ(g_windowMgr.MakeWindow(182), nullptr);
    EXPECT_EQ(g_windowMgr.MakeWindow(158), nullptr);

    // The place is remembered at deletion and used by the next window of the id.
    quickSlot->Move(30, 40);
    g_windowMgr.DeleteWindow(159);
    Flush();
    EXPECT_EQ(g_windowMgr.GetWindow(159), nullptr);
    UIWindow* again = g_windowMgr.MakeWindow(159);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_x, 30);
    EXPECT_EQ(again->m_y, 40);
}

TEST_F(WindowFactoryTest, CloseCommandsGoToTheirButton) {
    TopLevel("shop", 0, 0, 1, 1, 174);
    TopLevel("cash", 0, 0, 1, 1, 184);
    EXPECT_TRUE(g_windowMgr.SendCloseCommand(174));
    EXPECT_TRUE(g_windowMgr.SendCloseCommand(184));
    EXPECT_FALSE(g_windowMgr.SendCloseCommand(41));
    m_playback = true;
    EXPECT_TRUE(g_windowMgr.SendCloseCommand(174));
    EXPECT_EQ(TakeLog(), "shop:msg6 144,0 | cash:msg6 160,0");
}

TEST_F(WindowFactoryTest, TheBasicInfoWindowReopensTheZoomAndDetailWindowsByTheirSettings) {
    DisplayOptions& display = m_kept.Keep(g_clientContext.m_display);
    // Defaults: no device or mode count, so the detail window stays closed; no minimap zoom.
    g_windowMgr.MakeWindow(0);
    EXPECT_EQ(g_windowMgr.GetWindow(14), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(57), nullptr);
    g_windowMgr.RemoveAllWindows();

    bool zoom = true;
    g_uiMap.isMinimapZoomOn = [&zoom] { return zoom; };
    display.deviceCnt = display.modeCnt = 1;
    display.spriteMode = display.textureMode = 2;
    g_windowMgr.MakeWindow(0);
    EXPECT_NE(g_windowMgr.GetWindow(14), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(57), nullptr);
    g_windowMgr.RemoveAllWindows();

    zoom = false;
    display.textureMode = 1;
    g_windowMgr.MakeWindow(0);
    EXPECT_EQ(g_windowMgr.GetWindow(14), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(57), nullptr);
}

// The demo's screen, as its option script gives it to a first start: the main windows a new player
// opens from the button strip, the menus and the chat open whole on it.
TEST_F(WindowFactoryTest, TheDemosMainWindowsOpenWholeOnItsScreen) {
    const std::string script = testing_support::ReadFile(std::string(std::getenv("QN_DEMO_DIR")) +
                                                         "/System/LuaFiles514/OptionInfo.lua");
    auto& host = g_clientContext.LuaDataFiles().m_luaHost;
    host = std::make_unique<CLuaHost>();
    host->Open();
    ASSERT_TRUE(host->RunChunk("OptionInfo", reinterpret_cast<const uint8_t*>(script.data()), script.size()));
    const int sw = g_clientContext.Options().GetOptionInt("WIDTH", 640);
    const int sh = g_clientContext.Options().GetOptionInt("HEIGHT", 480);
    UseScreen(sw, sh);
    // Status, skill list, battle queue, booking, its registration and its list, cash shop, navigation.
    for (const int id : {11, 37, 157, 164, 168, 169, 184, 203}) {
        SCOPED_TRACE(id);
        g_windowMgr.MakeWindow(id);
        const UIWindow* window = g_windowMgr.GetWindow(id);
        ASSERT_NE(window, nullptr);
        EXPECT_GE(window->m_x, 0);
        EXPECT_GE(window->m_y, 0);
        EXPECT_LE(window->m_x + window->m_w, sw) << "on a screen " << sw << " wide";
        EXPECT_LE(window->m_y + window->m_h, sh) << "on a screen " << sh << " high";
        g_windowMgr.DeleteWindow(id);
        Flush();
    }
}

TEST_F(WindowFactoryTest, SizesThatFollowTheClientContext) {
    EXPECT_EQ(g_windowMgr.MakeWindow(53)->m_h, 180);
    g_windowMgr.RemoveAllWindows();
    g_clientContext.PartyFriends().m_partyList.emplace_back();
    EXPECT_EQ(g_windowMgr.MakeWindow(53)->m_h, 245);
    g_clientContext.PartyFriends().m_partyList.clear();

    for (auto [count, width] : {std::pair{12, 540}, std::pair{13, 783}}) {
        m_kept.Keep(g_clientContext.LoginValues().m_unifiedCharCount) = count;
        UIWindow* select = g_windowMgr.MakeWindow(127);
        EXPECT_EQ(select->m_w, width) << count;
        EXPECT_EQ(select->m_x, (640 - width) / 2) << count;
    }
}

TEST_F(WindowFactoryTest, PlaybackShowsWindowsZeroAnd182AsTheReplayHadThem) {
    g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
    g_clientContext.LuaDataFiles().m_luaHost->Open();
    const char script[] = "function GetWindowInfo(id) return 100, 30, 0, 0 end\n";
    ASSERT_TRUE(g_clientContext.LuaDataFiles().m_luaHost->RunChunk(
        "layout", reinterpret_cast<const uint8_t*>(script), sizeof(script) - 1));
    g_uiReplay.replayWindowShown = [](int) { return 0; };
    m_playback = true;
    EXPECT_EQ(g_windowMgr.MakeWindow(0)->m_show, 0);
    EXPECT_EQ(g_windowMgr.MakeWindow(182)->m_show, 0);
    EXPECT_EQ(g_windowMgr.MakeWindow(159)->m_show, 1);
    m_playback = false;
    EXPECT_EQ(g_windowMgr.MakeWindow(0)->m_show, 1);
}

TEST_F(WindowFactoryTest, TheNavigationWindowIsRecordedAndTheItemAndDungeonWindowsCloseFirst) {
    m_recording = true;
    g_windowMgr.MakeWindow(203);
    EXPECT_EQ(g_windowMgr.MakeWindow(203), nullptr);
    // Both calls are recorded: the record comes before the window is looked for.
    const std::vector<uint8_t> opened = {0xAE, 0x08, 0x8D, 0x03, 10, 0, 203, 0, 0, 0};
    EXPECT_EQ(m_records, (std::vector<std::vector<uint8_t>>{opened, opened}));

    g_clientContext.WindowStates().m_memorialDungeonName = "dungeon";
    InventoryItem fresh;
    fresh.m_itemIndex = 2;
    fresh.m_isNew = 1;
    g_clientContext.ItemLists().m_inventory.push_back(fresh);
    g_clientContext.WindowStates().m_memorialState = 2;
    ASSERT_NE(g_windowMgr.MakeWindow(137), nullptr);
    g_windowMgr.MakeWindow(8);
    for (int id : {8, 137}) g_windowMgr.DeleteWindow(id);
    EXPECT_EQ(g_clientContext.ItemLists().m_inventory[0].m_isNew, 0);
    // The dungeon window's close step clears the status it showed.
    EXPECT_EQ(g_clientContext.WindowStates().m_memorialDungeonName, "");
    EXPECT_EQ(g_clientContext.WindowStates().m_memorialState, 0);
}
