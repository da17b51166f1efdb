// The NPC's menu under the shared answer guard, its numbering of hidden and item-link entries and
// its replay state, and the pop-up menu's rows, picks and placement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "render/scene_renderer.h"
#include "ui/controls/list_box.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/windows/dialogs/choose_sell_buy_wnd.h"
#include "ui/windows/dialogs/choose_warp_wnd.h"
#include "ui/windows/dialogs/choose_wnd.h"
#include "ui/windows/dialogs/menu_wnd.h"
#include "ui/windows/dialogs/npc_answer_guard.h"
#include "ui_fixture.h"

namespace choose_menu_test {
namespace {

// Checks how the NPC menu, the warp list, the shop question and the pop-up menu turn a picked row
// into a mode message. The fixture replaces the mode's send hook with a recorder, so a test builds
// a window by messages, picks a row and compares m_sent. NPC answers also pass a time guard driven
// by m_now, which Press moves forward before it sends a command. Other tests save a window's
// replay state, rebuild the window and compare its rows.
constexpr uint32_t kNpc = 110091;

// Holds the first two of the four message values; the hook below drops the rest. The defaulted
// comparison lets whole vectors be compared.
struct SentModeMsg {
    int msg;
    intptr_t v1, v2;
    bool operator==(const SentModeMsg&) const = default;
};

// Lets a failed comparison print readable values. It sits in the struct's namespace so that
// argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const SentModeMsg& m) {
    return out << '{' << m.msg << ", " << m.v1 << ", " << m.v2 << '}';
}

class ChooseMenuTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        CWindowStates& states = g_clientContext.WindowStates();
        // Keep returns a reference to its first argument, so this also clears m_npcAnswered, and
        // an answer from an earlier test cannot hold back the first one here.
        m_kept.Keep(states.m_npcAnswered, states.m_npcAnswerTime) = false;
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t, intptr_t) {
            m_sent.push_back({msg, v1, v2});
            return intptr_t{0};
        };
        MountDemo(m_renderer);
    }
    void TearDown() override {
        // The windows go before the archives are unmounted and before the base fixture is torn
        // down.
        g_windowMgr.RemoveAllWindows();
        g_archiveSet.RemoveAll();
        UITest::TearDown();
    }

    // A fresh menu of the given entries, as the menu packet's handler sends them.
    UIChooseWnd* Choose(const std::vector<std::string>& entries) {
        // Any open menu goes first, so that entries do not add to the rows of an earlier case.
        g_windowMgr.DeleteWindow(17);
        auto* choose = static_cast<UIChooseWnd*>(g_windowMgr.MakeWindow(17));
        for (const std::string& entry : entries)
            choose->SendMsg(nullptr, 27, reinterpret_cast<intptr_t>(entry.c_str()), 0, 0, 0);
        // Message 28 carries the NPC's id, which comes back as the second value of each answer.
        choose->SendMsg(nullptr, 28, kNpc, 0, 0, 0);
        return choose;
    }
    void Press(UIWindow* window, int id) {
        // The guard needs 300 between answers, so a step of 1000 keeps it out of the way of tests
        // that are about something else.
        m_now += 1000;
        window->SendMsg(nullptr, kMsgCommand, id, 0, 0, 0);
    }
    template <class Wnd>
    void PickRow(Wnd* window, int row) {
        // Sets the selection directly instead of clicking. The template serves both the choice and
        // the warp window, since each has an m_list.
        window->m_list->m_selected = row;
        Press(window, kIdOk);
    }

    CSceneRenderer m_renderer{4, nullptr};
    std::vector<SentModeMsg> m_sent;
};

TEST_F(ChooseMenuTest, RowsAnswerTheServersNumbering) {
    const std::string hidden = std::string("Ring") + GetMsgStr(666);
    struct Case {
        std::vector<std::string> entries;
        int row;
        std::vector<std::string> rows;
        intptr_t answer;
    };
    // The answer is the entry's place in the sent list plus one, not the row's. With the middle
    // entry hidden, "c" is row 1 but still answers 3. The item-link entry shows as an empty row
    // and keeps its number, so "tail" answers 2.
    const Case cases[] = {
        {{"a", "b", "c"}, 2, {"a", "b", "c"}, 3},
        {{"a", "b", "c"}, 0, {"a", "b", "c"}, 1},
        {{"a", hidden, "c"}, 1, {"a", "c"}, 3},
        {{"^nItemID^0", "tail"}, 1, {"", "tail"}, 2},
    };
    for (const Case& c : cases) {
        m_sent.clear();
        UIChooseWnd* choose = Choose(c.entries);
        EXPECT_EQ(choose->m_list->m_rows, c.rows);
        PickRow(choose, c.row);
        EXPECT_EQ(m_sent, (std::vector<SentModeMsg>{{mode_msgs::kNpcChoice, c.answer, kNpc}}))
            << c.entries[0];
        EXPECT_EQ(g_windowMgr.GetWindow(17), nullptr) << "a sent choice closes the menu";
    }
}

TEST_F(ChooseMenuTest, OkWithoutRowsIsCancelAndWithoutSelectionNothing) {
    UIChooseWnd* choose = Choose({"a", "b"});
    // Rows exist but none is selected, so nothing is sent and the menu stays open.
    Press(choose, kIdOk);
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(g_windowMgr.GetWindow(17), choose);

    // With no rows at all OK acts like Cancel: it answers -1 and then sends kLeaveShops.
    Press(Choose({}), kIdOk);
    EXPECT_EQ(m_sent,
              (std::vector<SentModeMsg>{{mode_msgs::kNpcChoice, -1, kNpc}, {mode_msgs::kLeaveShops, 0, 0}}));
    m_sent.clear();
    Press(Choose({"a"}), kIdCancel);
    EXPECT_EQ(m_sent,
              (std::vector<SentModeMsg>{{mode_msgs::kNpcChoice, -1, kNpc}, {mode_msgs::kLeaveShops, 0, 0}}));
}

TEST_F(ChooseMenuTest, AnswersWaitOutTheTalkWindowsLastAnswer) {
    UIChooseWnd* choose = Choose({"a"});
    choose->m_list->m_selected = 0;
    // Takes the guard as another NPC window would; the wait counts from this moment.
    ASSERT_TRUE(TakeNpcAnswer());
    m_now += 299;
    // Sent directly, because Press would move the clock by 1000 and skip the limit under test.
    choose->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_TRUE(m_sent.empty());
    m_now += 1;
    // Exactly 300 after the taken answer is enough. The attempt refused at 299 did not restart the
    // wait.
    choose->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_EQ(m_sent, (std::vector<SentModeMsg>{{mode_msgs::kNpcChoice, 1, kNpc}}));
}

TEST_F(ChooseMenuTest, NoRowIsAddedWhoseAnswerWouldReadAsCancel) {
    std::vector<std::string> entries(300, "e");
    UIChooseWnd* choose = Choose(entries);
    // Of 300 entries 254 become rows, so the highest answer is 254. The next would be 255, which
    // is what -1 becomes in one unsigned byte.
    ASSERT_EQ(choose->m_list->m_rows.size(), 254u);
    PickRow(choose, 253);
    EXPECT_EQ(m_sent, (std::vector<SentModeMsg>{{mode_msgs::kNpcChoice, 254, kNpc}}));
}

TEST_F(ChooseMenuTest, RowsComeBackFromTheReplayStateAndLongRowsAreCut) {
    const std::string longRow(300, 'x');
    UIChooseWnd* choose = Choose({"first", longRow});
    // The block is a vector of its own, so it stays valid when Choose closes the window it came
    // from.
    const std::vector<uint8_t> block = choose->GetReplayState();
    UIChooseWnd* restored = Choose({});
    restored->SendMsg(nullptr, kMsgApplyReplayState, reinterpret_cast<intptr_t>(block.data()),
                      intptr_t(block.size()), 0, 0);
    EXPECT_EQ(restored->m_list->m_rows, (std::vector<std::string>{"first", std::string(259, 'x')}));
    // Row choices count from 0; the answer sent for a row is one more.
    EXPECT_EQ(restored->m_rowChoices, (std::vector<int32_t>{0, 1}));
}

TEST_F(ChooseMenuTest, AStoredPlaceOffTheScreenIsReset) {
    UIChooseWnd* choose = Choose({});
    WndInfo* info = g_windowMgr.m_rectInfo.Find("CHOOSEWNDINFO");
    // A left edge at 600 plus a width of 280 reaches 880, past the right side. Both coordinates
    // are reset, including the y of 100.
    info->x = 600, info->y = 100, info->w = 280, info->h = 120;
    choose->SendMsg(nullptr, kMsgApplyLayout, reinterpret_cast<intptr_t>(info), 0, 0, 0);
    EXPECT_EQ(choose->m_x, 200);
    EXPECT_EQ(choose->m_y, 300);
}

TEST_F(ChooseMenuTest, WarpRowsAnswerTheirRawNamesAndComeBackFromTheReplayState) {
    std::vector<std::string> sentNames;
    // For this message the first value is a pointer to the name. The text is copied during the
    // call and 0 is recorded in its place, so the messages can still be compared by value.
    g_uiMode.sendModeMsg = [&](int msg, intptr_t name, intptr_t skill, intptr_t, intptr_t) {
        m_sent.push_back({msg, 0, skill});
        sentNames.emplace_back(reinterpret_cast<const char*>(name));
        return intptr_t{0};
    };
    auto makeWarp = [] {
        auto* warp = static_cast<UIChooseWarpWnd*>(g_windowMgr.MakeWindow(39));
        // Message 59 gives the window the number 27, which each answer returns as its second
        // value.
        warp->SendMsg(nullptr, 59, 27, 0, 0, 0);
        return warp;
    };
    UIChooseWarpWnd* warp = makeWarp();
    for (const char* name : {"harbour_a", "Random", "cancel"})
        warp->SendMsg(nullptr, 27, reinterpret_cast<intptr_t>(name), 0, 0, 0);
    ASSERT_EQ(warp->m_list->m_rows.size(), 3u);
    // "Random" and "cancel" are shown under texts from the message table, while m_names keeps the
    // raw words that are sent.
    EXPECT_EQ(warp->m_list->m_rows[1], GetMsgStr(212));
    EXPECT_EQ(warp->m_list->m_rows[2], GetMsgStr(218));

    // Taken before the pick, because a sent answer closes the window.
    const std::vector<uint8_t> block = warp->GetReplayState();
    Press(warp, kIdOk);
    EXPECT_TRUE(m_sent.empty()) << "no row selected";
    PickRow(warp, 1);
    EXPECT_EQ(sentNames, std::vector<std::string>{"Random"});
    EXPECT_EQ(m_sent, (std::vector<SentModeMsg>{{mode_msgs::kChooseWarp, 0, 27}}));
    EXPECT_EQ(g_windowMgr.GetWindow(39), nullptr);

    UIChooseWarpWnd* restored = makeWarp();
    restored->SendMsg(nullptr, kMsgApplyReplayState, reinterpret_cast<intptr_t>(block.data()),
                      intptr_t(block.size()), 0, 0);
    EXPECT_EQ(restored->m_names, (std::vector<std::string>{"harbour_a", "Random", "cancel"}));
    Press(restored, kIdCancel);
    EXPECT_EQ(sentNames.back(), "cancel");
    EXPECT_EQ(g_windowMgr.GetWindow(39), nullptr);
}

TEST_F(ChooseMenuTest, TheManagersReplayStateBringsBackTheChoiceWarpAndShopQuestions) {
    int talks = 0;
    // Counts calls over the whole test, so the check at the end covers building the windows as
    // well as restoring them.
    g_uiMode.beginNpcTalk = [&talks] { ++talks; };
    const std::string longText(300, 'x');
    Choose({"first", longText, "third"});
    auto* warp = static_cast<UIChooseWarpWnd*>(g_windowMgr.MakeWindow(39));
    for (const std::string& name : {std::string("harbour_a"), longText, std::string("cancel")})
        warp->SendMsg(nullptr, 27, reinterpret_cast<intptr_t>(name.c_str()), 0, 0, 0);
    g_windowMgr.MakeWindow(25)->SendMsg(nullptr, 28, kNpc, 0, 0, 0);

    const std::vector<uint8_t> block = g_windowMgr.GetReplayState();
    g_windowMgr.RemoveAllWindows();
    // The return value is the number of bytes read, so equality means that the whole block was
    // consumed.
    ASSERT_EQ(g_windowMgr.ApplyReplayState(block), int(block.size()));

    auto* choose = static_cast<UIChooseWnd*>(g_windowMgr.GetWindow(17));
    ASSERT_NE(choose, nullptr);
    // A text record longer than the restore buffer comes back cut to it.
    EXPECT_EQ(choose->m_list->m_rows, (std::vector<std::string>{"first", std::string(259, 'x'), "third"}));
    EXPECT_EQ(choose->m_rowChoices, (std::vector<int32_t>{0, 1, 2}));
    warp = static_cast<UIChooseWarpWnd*>(g_windowMgr.GetWindow(39));
    ASSERT_NE(warp, nullptr);
    EXPECT_EQ(warp->m_names, (std::vector<std::string>{"harbour_a", std::string(259, 'x'), "cancel"}));
    auto* shop = dynamic_cast<UIChooseSellBuyWnd*>(g_windowMgr.GetWindow(25));
    ASSERT_NE(shop, nullptr);
    // The shop question comes back without its NPC: the id was kNpc when the state was saved and
    // is 0 now.
    EXPECT_EQ(shop->m_npcId, 0u);
    EXPECT_EQ(talks, 1);
}

// "Trade", a separator, "Leave": half rows 0-1, 2, 3-4.
UIMenuWnd* MakeMenu(int owner) {
    auto* menu = static_cast<UIMenuWnd*>(g_windowMgr.MakeWindow(18));
    // Message 83 names the owner that receives picks, 31 adds an item and 72 a separator. Message
    // 30 comes last, after all the rows are in.
    menu->SendMsg(nullptr, 83, owner, 0, 0, 0);
    menu->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>("Trade"), 0, 0, 0);
    menu->SendMsg(nullptr, 72, 0, 0, 0, 0);
    menu->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>("Leave"), 0, 0, 0);
    menu->SendMsg(nullptr, 30, 0, 0, 0, 0);
    return menu;
}

TEST_F(ChooseMenuTest, MenuPicksCountItemsPastSeparators) {
    struct Case {
        int y;
        std::vector<SentModeMsg> sent;
    };
    // A half row is 7 high, so y / 7 gives the half row: 13 is row 1, in "Trade"; 16 is row 2, the
    // separator; 21 and 34 are rows 3 and 4, in "Leave"; 40 lies below the menu's 35. "Leave" is
    // sent as item 1 because the separator is not counted.
    const Case cases[] = {
        {0, {{24, 0, 0}}}, {13, {{24, 0, 0}}}, {16, {}}, {21, {{24, 1, 0}}}, {34, {{24, 1, 0}}}, {40, {}},
    };
    for (const Case& c : cases) {
        m_sent.clear();
        UIMenuWnd* menu = MakeMenu(UIMenuWnd::kGameModeOwner);
        ASSERT_EQ(menu->m_h, 35);
        menu->OnLBtnUp(5, c.y);
        EXPECT_EQ(m_sent, c.sent) << "y " << c.y;
        // The menu closes exactly when a pick was sent; a click on the separator or below the menu
        // leaves it open.
        EXPECT_EQ(g_windowMgr.GetWindow(18) == nullptr, !c.sent.empty()) << "y " << c.y;
        g_windowMgr.DeleteWindow(18);
    }
    // Another owner id that names no window takes nothing.
    UIMenuWnd* menu = MakeMenu(5000);
    m_sent.clear();
    menu->OnLBtnUp(5, 0);
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(ChooseMenuTest, MenuHoverAndPlacementByTheEdges) {
    UIMenuWnd* menu = MakeMenu(UIMenuWnd::kGameModeOwner);
    menu->OnMouseMove(5, 30);
    // y 30 is half row 30 / 7 = 4, the lower half of "Leave". An x outside the menu clears the
    // hover.
    EXPECT_EQ(menu->m_hoveredRow, 4);
    menu->OnMouseMove(-1, 30);
    EXPECT_EQ(menu->m_hoveredRow, -1);

    const int w = menu->m_w, h = menu->m_h;
    menu->Move(100, 100);
    EXPECT_EQ(menu->m_x, 100);
    menu->Move(630, 470);
    // Near the edges the menu opens up and to the left of the given point, with a gap of 2. With a
    // height of 35 its top is 470 - 35 - 2 = 433.
    EXPECT_EQ(menu->m_x, 630 - w - 2);
    EXPECT_EQ(menu->m_y, 470 - h - 2);
}

}  // namespace
}  // namespace choose_menu_test
