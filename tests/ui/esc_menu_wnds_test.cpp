// The Esc menu's modes and buttons, the restart box's request order and the collection draw's
// click, result and close, on the harness that records the game-mode requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/lua_data_files.h"
#include "context/map_properties.h"
#include "context/player_status.h"
#include "core/lua_host.h"
#include "res/action_res.h"
#include "ui/controls/button.h"
#include "ui/hot_key_wnd.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_world_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/collection_system_wnd.h"
#include "ui/windows/dialogs/esc_menu_wnds.h"
#include "ui/windows/dialogs/slot_machine_msgs.h"
#include "ui_fixture.h"
#include "writers/action_writer.h"

namespace {

using testing_support::SentModeMsg;

// Drives windows 155, 129 and 196 by messages and checks what they ask of the game mode and when
// they close. SetUp installs a recorder that writes each request into m_order, and Run wraps one
// command so that its requests and the watched window's close come out as one string, in the order
// they happened. State such as the down flag, items and map rules is set before a window is made.
// The collection tests advance the clock by hand and call OnProcess or OnDraw themselves.
class EscMenuTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        g_uiWorld.isOwnCharacterDown = [this] { return m_down; };
        // The requests, and the watched window's close where it falls among them.
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) {
            // Looks for the close before noting the request, so a window that went away first
            // leaves "closed" ahead of it.
            NoteClose();
            m_order.push_back("request " + std::to_string(msg) + ":" + std::to_string(v1));
            return intptr_t(0);
        };
    }
    // The map flags, statuses and Lua host belong to the global context and would reach the next
    // test. Windows are removed before the host is reset.
    void TearDown() override {
        std::fill(std::begin(g_clientContext.MapProperties().m_mapRuleFlags),
                  std::end(g_clientContext.MapProperties().m_mapRuleFlags), 0);
        g_clientContext.PlayerStatus().m_activeStatuses.clear();
        g_windowMgr.RemoveAllWindows();
        g_clientContext.LuaDataFiles().m_luaHost.reset();
        UITest::TearDown();
    }
    // Adds "closed" at most once per run, and nothing while m_watched is 0. It relies on GetWindow
    // returning null as soon as a window has closed, before ProcessWindows runs.
    void NoteClose() {
        if (m_watched && !g_windowMgr.GetWindow(m_watched) &&
            std::find(m_order.begin(), m_order.end(), "closed") == m_order.end())
            m_order.push_back("closed");
    }
    // The order of what a command did: its requests and the close of the watched window.
    std::string Run(UIWindow* window, int id, int watched) {
        m_order.clear();
        m_watched = watched;
        window->SendMsg(nullptr, kMsgCommand, id, 0, 0, 0);
        NoteClose();
        m_watched = 0;
        std::string text;
        for (const std::string& step : m_order) text += step + "; ";
        return text;
    }
    // The ids of the buttons on the menu, top to bottom.
    static std::vector<int> ShownIds(const UIEscOptionWnd& menu) {
        std::vector<std::pair<int, int>> shown;
        // A button the mode does not offer sits at a negative x and is skipped.
        for (UIBitmapButton* button : menu.m_buttons) {
            if (button->GetX() < 0) continue;
            EXPECT_EQ(button->GetX(), 29);
            shown.push_back({button->GetY(), button->m_id});
        }
        // Pairs sort by y first, whatever the order in m_buttons. The rows must leave no gap: 22,
        // 45, 68 and so on.
        std::sort(shown.begin(), shown.end());
        std::vector<int> ids;
        for (size_t k = 0; k < shown.size(); ++k) {
            EXPECT_EQ(shown[k].first, 17 + 5 + 23 * int(k));
            ids.push_back(shown[k].second);
        }
        return ids;
    }

    bool m_down = false;
    int m_watched = 0;
    std::vector<std::string> m_order;
};

// Standing gives mode 0 even with the item and the state present. While down, mode 2 needs status
// 580, or item 7621 on a map whose rule flag 2 is clear; otherwise the mode is 1. The status wins
// over the map rule, as the last row shows. The height is 17 + 7 + 23 for each button: two buttons
// give 17 + 53, six give 17 + 145.
TEST_F(EscMenuTest, ModeFollowsTheDownFlagTheReturnItemAndTheReturnState) {
    struct Case {
        const char* name;
        bool down, item;
        int ruleFlag;
        bool state;
        int mode, height;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"standing", false, true, 0, true, 0, 17 + 145, {330, 327, 328, 329, 210, 144}},
        {"down, nothing", true, false, 0, false, 1, 17 + 53, {331, 144}},
        {"down, item on a free map", true, true, 0, false, 2, 17 + 76, {312, 331, 144}},
        {"down, item on a ruled map", true, true, 1, false, 1, 17 + 53, {331, 144}},
        {"down, return state", true, false, 1, true, 2, 17 + 76, {312, 331, 144}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_down = c.down;
        g_clientContext.ItemLists().ClearInventory();
        if (c.item) g_clientContext.ItemLists().AddInventoryItemQuiet(Item(2, 7621, 1));
        g_clientContext.MapProperties().m_mapRuleFlags[2] = c.ruleFlag;
        g_clientContext.PlayerStatus().m_activeStatuses.clear();
        if (c.state) g_clientContext.PlayerStatus().m_activeStatuses.push_back({580, kStatusUntilRemoved});
        auto* menu = dynamic_cast<UIEscOptionWnd*>(g_windowMgr.MakeWindow(155));
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->m_mode, c.mode);
        EXPECT_EQ(menu->m_h, c.height);
        EXPECT_EQ(ShownIds(*menu), c.ids);
        g_windowMgr.DeleteWindow(155);
        g_windowMgr.ProcessWindows();
    }
}

// Commands go straight to the window, so 312 is answered here although the standing menu does not
// show that button.
TEST_F(EscMenuTest, MenuButtonsRequestCloseAndToggle) {
    struct Case {
        int id;
        std::string order;
    };
    const Case cases[] = {
        {330, "request 25:1; closed; "},
        {210, "closed; request 88:0; "},  // closed before the request
        {312, "request 251:0; closed; "},
        {144, "closed; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UIWindow* menu = g_windowMgr.MakeWindow(155);
        EXPECT_EQ(Run(menu, c.id, 155), c.order);
        g_windowMgr.ProcessWindows();
    }
    // The hot-key button opens the key-binding editor; the menu stays.
    constexpr char kPlace[] = "function GetWindowInfo(id) return 440, 440, 100, 20 end\n";
    g_clientContext.LuaDataFiles().m_luaHost = std::make_unique<CLuaHost>();
    g_clientContext.LuaDataFiles().m_luaHost->Open();
    // The length leaves out the string's closing zero byte, which is not Lua source.
    ASSERT_TRUE(g_clientContext.LuaDataFiles().m_luaHost->RunChunk(
        "place", reinterpret_cast<const uint8_t*>(kPlace), sizeof kPlace - 1));
    UIWindow* menu = g_windowMgr.MakeWindow(155);
    menu->SendMsg(nullptr, kMsgCommand, 329, 0, 0, 0);
    EXPECT_NE(dynamic_cast<UIHotKeyWnd*>(g_windowMgr.GetWindow(156)), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(155), nullptr);
}

// The command for 331 returns after the question is answered, so the answer has to come from
// inside runModeFrame. Answer B gives an empty string: no request, and the menu still open.
TEST_F(EscMenuTest, MoveAsksFirstAndOnlyYesMoves) {
    m_down = true;
    for (int answer : {kIdAnswerB, kIdAnswerA}) {
        SCOPED_TRACE(answer);
        UIWindow* menu = g_windowMgr.MakeWindow(155);
        int boxes = 0;
        // Plays the user for one frame: it answers the modal box if there is one, then lets the
        // manager process its windows. A count of 1 shows that the question came once.
        g_uiMode.runModeFrame = [&] {
            if (UIWindow* box = g_windowMgr.m_modalWnd) {
                ++boxes;
                box->SendMsg(nullptr, kMsgCommand, answer, 0, 0, 0);
            }
            g_windowMgr.ProcessWindows();
            return true;
        };
        const std::string order = Run(menu, 331, 155);
        EXPECT_EQ(boxes, 1);
        EXPECT_EQ(order, answer == kIdAnswerA ? "request 25:0; closed; " : "");
        g_windowMgr.DeleteWindow(155);
        g_windowMgr.ProcessWindows();
    }
}

// 179 sends the request that the menu's 331 sends after its question, and 211 the one of the
// menu's 330. Here too, 210 closes first and sends afterwards.
TEST_F(EscMenuTest, RebirthButtonsRequestAroundTheirClose) {
    struct Case {
        int id;
        const char* order;
    };
    const Case cases[] = {
        {312, "request 251:0; closed; "},
        {179, "request 25:0; closed; "},
        {211, "request 25:1; closed; "},
        {210, "closed; request 88:0; "},
        {144, "closed; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UIWindow* box = g_windowMgr.MakeWindow(129);
        ASSERT_NE(dynamic_cast<UIRebirthWnd*>(box), nullptr);
        EXPECT_EQ(Run(box, c.id, 129), c.order);
        g_windowMgr.ProcessWindows();
    }
    // Enter is the box's OK: button 211.
    UIWindow* box = g_windowMgr.MakeWindow(129);
    m_order.clear();
    // m_watched is 0 here, so the record holds the request alone and the close is checked through
    // GetWindow.
    box->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(m_order, (std::vector<std::string>{"request 25:1"}));
    EXPECT_EQ(g_windowMgr.GetWindow(129), nullptr);
}

// A result message with v1 0 stores v2 as the value to send, here 41. With v1 1 it begins the
// ending and v2 names the stop frame. The second click adds no request.
TEST_F(EscMenuTest, CollectionSendsOnTheFirstClickAndClosesAfterItStopped) {
    auto* draw = dynamic_cast<CUICollectionSystemWnd*>(g_windowMgr.MakeWindow(196));
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->SendMsg(nullptr, MsgNo(SlotMachineMsg::kResult), 0, 41, 0, 0), 0);
    EXPECT_EQ(draw->m_value, 41);
    EXPECT_EQ(draw->SendMsg(nullptr, kMsgCommand, 144, 0, 0, 0), 0);  // nothing else is handled
    draw->OnLBtnDown(10, 10);
    draw->OnLBtnDown(10, 10);
    EXPECT_EQ(m_order, (std::vector<std::string>{"request 278:41"}));
    EXPECT_EQ(draw->m_action, 1);

    // The result restarts the action at 200 ms a frame; at the named frame the window stops and
    // closes 2 seconds later.
    draw->m_frame = 3;
    draw->SendMsg(nullptr, MsgNo(SlotMachineMsg::kResult), 1, 0, 0, 0);
    EXPECT_EQ(draw->m_frame, 0);
    EXPECT_EQ(draw->m_frameInterval, 200);
    EXPECT_EQ(draw->m_stopFrame, 0);
    // Frame 0 already equals stop frame 0, so this call stops the draw. The wait is strict: still
    // open at 2000 ms, gone at 2001.
    draw->OnProcess();
    EXPECT_EQ(draw->m_stopped, 1);
    m_now += 2000;
    draw->OnProcess();
    EXPECT_NE(g_windowMgr.GetWindow(196), nullptr);
    m_now += 1;
    draw->OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(196), nullptr);
}

// Action 0 of three frames, action 1 of four: the frame steps once its interval has passed and
// wraps after the action's last; the result slows action 1 to 200 ms a frame from frame 0.
TEST_F(EscMenuTest, CollectionAnimationStepsWrapsAndSlowsForTheResult) {
    ActionFile file;
    file.actions = {std::vector<ActMotion>(3), std::vector<ActMotion>(4)};
    const std::string bytes = WriteAction(file);
    CActRes action;
    ASSERT_TRUE(action.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "slot.act"));
    auto* draw = dynamic_cast<CUICollectionSystemWnd*>(g_windowMgr.MakeWindow(196));
    ASSERT_NE(draw, nullptr);
    draw->m_actRes = &action;
    // Starts the interval at the present clock, so 15 ms leave the frame alone and the sixteenth
    // steps it.
    draw->m_stamp = m_now;
    auto frameAfter = [&](uint32_t ms) {
        m_now += ms;
        draw->OnDraw();
        return draw->m_frame;
    };
    EXPECT_EQ(frameAfter(15), 0) << "not more than the interval yet";
    EXPECT_EQ(frameAfter(1), 1);
    EXPECT_EQ(frameAfter(16), 2);
    EXPECT_EQ(frameAfter(16), 0) << "wraps after the third frame";
    draw->OnLBtnDown(0, 0);
    draw->SendMsg(nullptr, MsgNo(SlotMachineMsg::kResult), 1, 3, 0, 0);
    // An interval starts anew at the moment of a step. If the extra millisecond were carried over,
    // the next 200 ms would already step the frame.
    for (int frame : {1, 2, 3}) {
        EXPECT_EQ(frameAfter(200), frame - 1);
        EXPECT_EQ(frameAfter(1), frame);
    }
    // Frame 3 is both the stop frame and the last of action 1; without the stop, the next 1000 ms
    // would wrap it to 0.
    draw->OnProcess();
    EXPECT_EQ(draw->m_stopped, 1);
    EXPECT_EQ(frameAfter(1000), 3) << "a stopped draw keeps its frame";
    // The action is a local of this test while the window lives until TearDown, so the pointer is
    // dropped first.
    draw->m_actRes = nullptr;
}

}  // namespace
