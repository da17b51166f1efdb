// The friend and party list window (34, opened as 69): its size rules and scrolling, the row hit test,
// the lock, the actions checked against the player's own name, the party buttons, the HP update and
// the leadership hand-over.
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/gauge.h"
#include "ui/controls/resizer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/ui_world_port.h"
#include "ui/window_messages.h"
#include "ui/windows/community/messenger_group_wnd.h"
#include "ui/windows/dialogs/menu_wnd.h"
#include "ui/windows/items/mail_wnds.h"
#include "ui_fixture.h"

namespace {

// Drives the messenger window through direct messages and mouse calls and checks its layout, its
// selection and what it asks of the game. The fixture replaces the mode hooks: each request is
// recorded in m_requests, and each modal box is counted and answered at once with m_answer. Tests
// fill the global friend and party lists first, then Open sets the saved page and makes the
// window, and a click picks the row that later commands act on. The lists, the player data and the
// static lock outlive a window, so TearDown resets them.
constexpr uint32_t kOwnAccount = 1000;

// A request to the mode: its number and its first value as text (a name or a number).
struct MessengerRequest {
    int msg;
    std::string value;
    // The defaulted comparison lets a test compare the whole list of requests, order included, in
    // one expectation.
    bool operator==(const MessengerRequest&) const = default;
};

class MessengerTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CatchChatLines();
        // The old value is kept before the next line overwrites it.
        m_kept.Keep(g_serviceSettings.serviceType);
        g_serviceSettings.serviceType = 1;
        // Default records stop a place or page saved by an earlier test from reaching this one.
        g_windowMgr.m_rectInfo.SetDefaults();
        g_uiMode.isGameMode = [] { return true; };
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t, intptr_t) {
            // Requests 59 and 62 carry a pointer to a name in the first value, the others a
            // number. The two must be told apart before the cast, since a number read as a pointer
            // would crash.
            const bool named = msg == 59 || msg == 62;
            std::string value = named ? reinterpret_cast<const char*>(v1) : std::to_string(v1);
            // Request 177 has two ids, which are joined to one text such as 6000/6001.
            if (msg == 177) value += "/" + std::to_string(v2);
            m_requests.push_back({msg, value});
            return intptr_t(0);
        };
        // Stands for one frame of the loop in which a modal box waits. The box gets its answer in
        // that frame, so a question asked inside SendMsg returns before the test goes on.
        g_uiMode.runModeFrame = [this] {
            if (UIWindow* box = g_windowMgr.m_modalWnd) {
                ++m_boxes;
                box->SendMsg(nullptr, kMsgCommand, m_answer, 0, 0, 0);
            }
            return true;
        };
        // Only account 2000 has an actor in the world; for the others the window learns no HP from
        // here.
        g_uiWorld.actorHp = [](uint32_t id, int* hp, int* maxHp) {
            if (id != 2000) return false;
            *hp = 50, *maxHp = 100;
            return true;
        };
        g_clientContext.PlayerName().SetPlayerName("Me");
        g_clientContext.PlayerStatus().m_accountId = kOwnAccount;
        g_clientContext.PlayerStatus().RestoreHpSp(30, 40, 0, 0);
    }
    void TearDown() override {
        // The windows go before the lists they show are emptied.
        g_windowMgr.RemoveAllWindows();
        CPartyFriends& lists = g_clientContext.PartyFriends();
        lists.ClearFriendList();
        lists.ClearPartyList();
        lists.m_isPartyLeader = 0;
        // The lock is a static member and not part of one window, so a test that leaves it set
        // would lock the next test's window too.
        UIMessengerGroupWnd::s_restricted = 0;
        g_clientContext.PlayerName().SetPlayerName("");
        g_clientContext.PlayerStatus().m_accountId = 0;
        g_clientContext.PlayerStatus().RestoreHpSp(0, 0, 0, 0);
        UITest::TearDown();
    }

    static FriendInfo Entry(const std::string& name, uint32_t account, int offline = 0, int role = 1) {
        FriendInfo entry;
        entry.accountId = account;
        // The second id differs from the first, so a request that swaps or repeats them is
        // noticed: account 6000 gives 6001.
        entry.charId = account + 1;
        entry.name = name;
        entry.mapName = "meadow.rsw";
        entry.role = role;
        entry.offline = offline;
        return entry;
    }
    // The player leading Ann (online, in the world), Bob (offline) and Cid (online, not in the world).
    static void SetParty() {
        CPartyFriends& lists = g_clientContext.PartyFriends();
        for (const FriendInfo& entry :
             {Entry("Me", kOwnAccount, 0, 0), Entry("Ann", 2000), Entry("Bob", 3000, 1), Entry("Cid", 4000)})
            lists.AddPartyMember(entry);
        lists.m_isPartyLeader = 1;
    }
    static void SetFriends(int count) {
        // Accounts start at 5000, away from the player's 1000 and the party's 2000 to 4000.
        for (int i = 0; i < count; ++i)
            g_clientContext.PartyFriends().AddFriend(Entry("F" + std::to_string(i), 5000 + uint32_t(i)));
    }
    // Window 69 on the page of the saved page flag.
    static UIMessengerGroupWnd* Open(int page) {
        *g_windowMgr.m_rectInfo.Find("MESSENGERGROUPWNDINFO")->Field("RADIO") = page;
        g_windowMgr.MakeWindow(window_ids::kFriendsWnd);
        return dynamic_cast<UIMessengerGroupWnd*>(g_windowMgr.GetWindow(window_ids::kMessengerGroupWnd));
    }
    // A y value five pixels inside the given row: row 0 gives 22, row 1 gives 45, row 3 gives 91.
    static int RowY(int row) { return 17 + 23 * row + 5; }
    // The menu window's texts (it keeps each one for both of its half rows).
    static std::vector<std::string> MenuTexts() {
        const auto* menu = dynamic_cast<UIMenuWnd*>(g_windowMgr.GetWindow(window_ids::kMenuWnd));
        std::vector<std::string> texts;
        // Steps by two to read each text once. Without an open menu the condition fails at once
        // and the result is empty.
        for (size_t i = 0; menu && i < menu->m_entries.size(); i += 2) texts.push_back(menu->m_entries[i]);
        return texts;
    }
    // Message 48 takes a position in the menu, not the value stored there, so tests look the
    // position up by value. The result is -1 when no item has that value.
    static int MenuPosition(UIMessengerGroupWnd& window, int32_t value) {
        for (size_t i = 0; i < window.m_menu.size(); ++i)
            if (window.m_menu[i].value == value) return int(i);
        return -1;
    }

    std::vector<MessengerRequest> m_requests;
    int m_boxes = 0;
    int m_answer = kIdAnswerA;
};

TEST_F(MessengerTest, OpensAsItsAliasOnTheSavedPageAtTheSavedPlaceAndClosesThroughIt) {
    SetFriends(7);
    WndInfo* info = g_windowMgr.m_rectInfo.Find("MESSENGERGROUPWNDINFO");
    info->x = 50, info->y = 60, info->w = 243, info->h = 203;
    // Seven friends would fill more than the saved height of 203, but the height is settled before
    // they count, as explained below.
    UIMessengerGroupWnd* window = Open(0);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_page, UIMessengerGroupWnd::kFriendPage);
    // The saved height is laid out while the window still shows the party page it is made on, so the
    // empty party caps it to the minimum.
    EXPECT_EQ((std::vector<int>{window->m_x, window->m_y, window->m_w, window->m_h}),
              (std::vector<int>{50, 60, 243, 180}));
    // The minimum height of 180 holds five rows; the other two friends are in the list but out of
    // view.
    EXPECT_EQ(window->m_visibleRows, 5);
    EXPECT_EQ(window->m_list.size(), 7u);
    EXPECT_EQ(window->m_radios[0]->m_state, 1);
    EXPECT_EQ(window->m_buttons[3]->m_toolTip, GetMsgStr(355));
    EXPECT_EQ(*info->Field("SHOW"), 1);
    // Opening it again makes it anew.
    g_windowMgr.MakeWindow(window_ids::kFriendsWnd);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kMessengerGroupWnd), nullptr);
    // The window was made anew, so the earlier pointer must not be used any more.
    window = dynamic_cast<UIMessengerGroupWnd*>(g_windowMgr.GetWindow(window_ids::kMessengerGroupWnd));
    window->Move(70, 80);
    // Closing writes the present place and a cleared SHOW flag back to the record, which is why
    // the window is moved first.
    window->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMessengerGroupWnd), nullptr);
    EXPECT_EQ((std::vector<int>{info->x, info->y, *info->Field("SHOW")}), (std::vector<int>{70, 80, 0}));
    // The party button's toggle: opened, then closed.
    g_windowMgr.ToggleWindow(window_ids::kFriendsWnd);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kMessengerGroupWnd), nullptr);
    g_windowMgr.ToggleWindow(window_ids::kFriendsWnd);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMessengerGroupWnd), nullptr);
}

TEST_F(MessengerTest, ResizeKeepsItsBoundsAndSnapsToRows) {
    struct Case {
        int entries, w, h, wantW, wantH;
    };
    const Case cases[] = {
        {2, 230, 400, 220, 180},  // the row cap (111) is below the minimum: the minimum wins
        {2, 300, 180, 243, 180},  // 300 capped to 255, snapped down to 220 + 23
        {9, 100, 500, 220, 272},  // the row cap 272: 180 + 4 rows
    };
    for (const Case& c : cases) {
        // Each case needs its exact number of friends, so those of the case before are removed.
        g_clientContext.PartyFriends().ClearFriendList();
        SetFriends(c.entries);
        UIMessengerGroupWnd* window = Open(0);
        ASSERT_NE(window, nullptr);
        // Message 14 carries the wanted width and height. Widths snap down to 220 plus whole steps
        // of 23, so 230 becomes 220. Heights snap to 180 plus whole rows.
        window->SendMsg(nullptr, 14, 7, c.w, c.h, 0);
        EXPECT_EQ(window->m_w, c.wantW) << c.entries << " " << c.w << "x" << c.h;
        EXPECT_EQ(window->m_h, c.wantH) << c.entries << " " << c.w << "x" << c.h;
        // A height of 180 shows five rows and each further 23 pixels one more: 272 gives 92 / 23 +
        // 5 = 9, the number of friends in the last case.
        EXPECT_EQ(window->m_visibleRows, (c.wantH - 180) / 23 + 5);
        // The grip follows the snapped width, not the requested one.
        EXPECT_EQ(window->m_grip->m_x, c.wantW - 15);
        EXPECT_EQ(window->m_buttons[6]->m_x, 135) << "the lock while free";
        // A button that does not apply is moved to x -100, outside the window, so its position
        // tells whether it is in use.
        EXPECT_EQ(window->m_buttons[5]->m_x, -100);
    }
}

TEST_F(MessengerTest, ScrollStopsAtTheLastFullPage) {
    SetFriends(7);
    UIMessengerGroupWnd* window = Open(0);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->m_visibleRows, 5);
    // The last first row is 7 entries less 5 visible rows, so the bar ends at 2.
    EXPECT_EQ(window->m_scrollBar->m_max, 2);
    EXPECT_TRUE(window->m_scrollable);
    // Message 7 scrolls by a number of rows and returns how many it really moved: 10 are asked
    // for, 2 are possible.
    EXPECT_EQ(window->SendMsg(nullptr, 7, 10, 0, 0, 0), 2);
    EXPECT_EQ(window->m_firstRow, 2);
    EXPECT_EQ(window->m_scrollBar->GetPos(), 2);
    // The list already stands at its end, so the answer is 0.
    EXPECT_EQ(window->SendMsg(nullptr, 7, 1, 0, 0, 0), 0);
    // Message 9 goes to a given row instead of by an amount. From row 2 to row 0 the move is -2.
    EXPECT_EQ(window->SendMsg(nullptr, 9, 0, 0, 0, 0), -2);
    EXPECT_EQ(window->m_firstRow, 0);
    // Fewer entries than rows: nothing scrolls.
    g_clientContext.PartyFriends().ClearFriendList();
    SetFriends(3);
    // The list has changed behind the window, which takes in the new entries on this message.
    window->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    EXPECT_FALSE(window->m_scrollable);
    EXPECT_EQ(window->SendMsg(nullptr, 7, 3, 0, 0, 0), 0);
}

TEST_F(MessengerTest, AClickBeyondTheNameClearsTheSelectionAndOpensNoMenu) {
    SetFriends(2);
    UIMessengerGroupWnd* window = Open(0);
    ASSERT_NE(window, nullptr);
    window->OnLBtnDown(22, RowY(1));
    EXPECT_EQ(window->m_selected, 1);
    // The height is that of row 1, but x 150 lies beyond its short name, so the right click hits
    // no entry and also drops the selection made before.
    window->OnRBtnUp(150, RowY(1));
    EXPECT_EQ(window->m_selected, -1);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMenuWnd), nullptr);
    // A row without an entry clears it too; outside the rows the selection stays.
    window->OnLBtnDown(22, RowY(0));
    // Row 3 is on view but has no entry, as there are only two friends.
    window->OnLBtnDown(22, RowY(3));
    EXPECT_EQ(window->m_selected, -1);
    window->OnLBtnDown(22, RowY(0));
    // Ten pixels from the right edge is outside the rows, so this click leaves row 0 selected.
    window->OnLBtnDown(window->m_w - 10, RowY(0));
    EXPECT_EQ(window->m_selected, 0);
    window->OnRBtnUp(22, RowY(0));
    // The player leads no party here, and the menu has two texts. A later test has a party and
    // finds a third.
    EXPECT_EQ(MenuTexts(), (std::vector<std::string>{GetMsgStr(360), GetMsgStr(351)}));
}

TEST_F(MessengerTest, TheLockBlocksEverythingButItself) {
    SetFriends(2);
    UIMessengerGroupWnd* window = Open(0);
    ASSERT_NE(window, nullptr);
    window->OnLBtnDown(22, RowY(0));
    // Two buttons share one place: number 6 shows while the window is free, number 5 while it is
    // locked. Both send command 336, which switches the lock.
    UIBitmapButton* unlocked = window->m_buttons[6];
    window->SendMsg(unlocked, kMsgCommand, 336, 0, 0, 0);
    ASSERT_EQ(UIMessengerGroupWnd::s_restricted, 1);
    EXPECT_EQ(window->m_buttons[5]->m_x, 135);
    EXPECT_EQ(unlocked->m_x, -100);
    // The row was selected before locking, so what follows fails because of the lock and not for
    // want of a selection.
    window->OnLBtnDblClk(22, RowY(0));
    window->OnRBtnUp(22, RowY(0));
    for (int id : {190, 191, 192, 193, 194}) window->SendMsg(nullptr, kMsgCommand, id, 0, 0, 0);
    EXPECT_EQ(m_boxes, 0);
    EXPECT_TRUE(m_requests.empty());
    EXPECT_TRUE(g_windowMgr.m_whisperWnds.empty());
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMenuWnd), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kFriendOptionWnd), nullptr);
    window->SendMsg(window->m_buttons[5], kMsgCommand, 336, 0, 0, 0);
    EXPECT_EQ(UIMessengerGroupWnd::s_restricted, 0);
    EXPECT_EQ(unlocked->m_x, 135);
    // The same double click now opens a chat, which proves that the lock alone held it back.
    window->OnLBtnDblClk(22, RowY(0));
    EXPECT_EQ(g_windowMgr.m_whisperWnds.count("F0"), 1u);
    // The move gives the list a known place, so the next window's x can be checked against it: 100
    // plus the width plus 2.
    window->Move(100, 100);
    window->SendMsg(nullptr, kMsgCommand, 193, 0, 0, 0);
    UIWindow* options = g_windowMgr.GetWindow(window_ids::kFriendOptionWnd);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->m_x, window->m_x + window->m_w + 2) << "beside the list";
}

TEST_F(MessengerTest, ANoteOpensTheMailWindowForThatOneNoteToTheSelectedName) {
    SetFriends(2);
    UIMessengerGroupWnd* window = Open(0);
    ASSERT_NE(window, nullptr);
    // The note takes its name from the selection, so the row is clicked before the command is
    // sent.
    window->OnLBtnDown(22, RowY(1));
    window->SendMsg(nullptr, kMsgCommand, 190, 0, 0, 0);
    auto* mail = dynamic_cast<UIMailListWnd*>(g_windowMgr.GetWindow(window_ids::kMailListWnd));
    ASSERT_NE(mail, nullptr);
    EXPECT_EQ(mail->m_writeOnly, 1);
    EXPECT_EQ(mail->m_writeView, 1);
    EXPECT_STREQ(mail->m_recipientEdit->GetText(), "F1");
}

TEST_F(MessengerTest, ActionsAreCheckedAgainstThePlayersOwnName) {
    SetParty();
    UIMessengerGroupWnd* window = Open(1);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->m_list.size(), 4u);
    // The right click selects the row as well as opening the menu, so the commands below act on
    // the player's own entry.
    window->OnRBtnUp(22, RowY(0));
    EXPECT_EQ(MenuTexts(), (std::vector<std::string>{GetMsgStr(129), GetMsgStr(96)})) << "self";
    window->SendMsg(nullptr, kMsgCommand, 194, 0, 0, 0);
    window->SendMsg(nullptr, kMsgCommand, 191, 0, 0, 0);
    EXPECT_EQ(m_boxes, 0) << "no expelling oneself";
    EXPECT_TRUE(g_windowMgr.m_whisperWnds.empty()) << "no chat with oneself";
    window->SendMsg(nullptr, kMsgCommand, 195, 0, 0, 0);
    // On the player's own row command 195 sends request 61; on Ann's row, further down, it sends
    // nothing.
    EXPECT_EQ(m_requests, (std::vector<MessengerRequest>{{61, "0"}}));

    m_requests.clear();
    window->OnRBtnUp(22, RowY(1));
    EXPECT_EQ(MenuTexts(),
              (std::vector<std::string>{GetMsgStr(129), GetMsgStr(360), GetMsgStr(97), GetMsgStr(1532)}));
    window->SendMsg(nullptr, kMsgCommand, 195, 0, 0, 0);
    EXPECT_TRUE(m_requests.empty()) << "leaving is the player's own";
    // The item with value 0 on Ann's row becomes request 62 with her name.
    window->SendMsg(nullptr, 48, MenuPosition(*window, 0), 0, 0, 0);
    EXPECT_EQ(m_requests, (std::vector<MessengerRequest>{{62, "Ann"}}));
    m_answer = kIdAnswerB;
    window->SendMsg(nullptr, kMsgCommand, 194, 0, 0, 0);
    // The one request is still the earlier one for Ann, as the list was not cleared in between.
    EXPECT_EQ(m_requests.size(), 1u) << "a no sends nothing";
    m_answer = kIdAnswerA;

    // On the friend page deleting asks, then names the friend's two ids.
    m_requests.clear();
    g_clientContext.PartyFriends().AddFriend(Entry("Dee", 6000));
    // The 1 is this command's own argument, not a page number: it leads to the friend page, which
    // Open reaches with 0.
    window->SendMsg(nullptr, kMsgCommand, 174, 1, 0, 0);
    ASSERT_EQ(window->m_page, UIMessengerGroupWnd::kFriendPage);
    window->OnRBtnUp(22, RowY(0));
    EXPECT_EQ(MenuTexts(), (std::vector<std::string>{GetMsgStr(360), GetMsgStr(351),
                                                     FormatMsgText(GetMsgStr(1330), {"Dee"})}));
    // Position 2 is the third text, the one that names Dee. It sends request 59 with her name,
    // before the delete command sends 177.
    window->SendMsg(nullptr, 48, 2, 0, 0, 0);
    window->SendMsg(nullptr, kMsgCommand, 194, 0, 0, 0);
    EXPECT_EQ(m_requests, (std::vector<MessengerRequest>{{59, "Dee"}, {177, "6000/6001"}}));
}

TEST_F(MessengerTest, PartyButtonsFollowMembership) {
    struct Case {
        bool party;
        int page;
        int form, leave, invite;  // x of 403, 404, 405
    };
    // Forming is offered on the party page without a party, leaving and inviting with one. On the
    // friend page all three are out of view at -100.
    const Case cases[] = {
        {true, 1, -100, 187, 161},
        {false, 1, 161, -100, -100},
        {true, 0, -100, -100, -100},
    };
    for (const Case& c : cases) {
        g_clientContext.PartyFriends().ClearPartyList();
        if (c.party) SetParty();
        UIMessengerGroupWnd* window = Open(c.page);
        ASSERT_NE(window, nullptr);
        // The draw comes before the positions are read, so that they follow the page and the
        // membership of this case.
        window->OnDraw();
        EXPECT_EQ((std::vector<int>{window->m_buttons[7]->m_x, window->m_buttons[8]->m_x,
                                    window->m_buttons[9]->m_x}),
                  (std::vector<int>{c.form, c.leave, c.invite}))
            << c.party << " page " << c.page;
        // The height matters only for a button that is on view.
        if (c.invite > 0) {
            EXPECT_EQ(window->m_buttons[9]->m_y, window->m_h - 40);
        }
    }
    // The title: the party's name when it has one.
    UIMessengerGroupWnd* window = Open(1);
    // The party left by the last case has members but no name, so the title has no brackets.
    EXPECT_EQ(window->TitleText(), GetMsgStr(103));
    g_clientContext.PartyFriends().m_partyName = "Band";
    EXPECT_EQ(window->TitleText(), std::string(GetMsgStr(103)) + "(Band)");
}

TEST_F(MessengerTest, HpUpdateFindsOnlineMembersOnThePartyPage) {
    SetParty();
    UIMessengerGroupWnd* window = Open(1);
    ASSERT_NE(window, nullptr);
    // After the refresh: the player's own pair and Ann's actor's; Bob is offline, Cid not in the world.
    EXPECT_EQ((std::vector<int>{window->m_gauges[0]->m_cur1, window->m_gauges[0]->m_max1}),
              (std::vector<int>{30, 40}));
    EXPECT_EQ(window->m_gauges[1]->m_cur1, 50);
    // Row 1 starts at 17 + 23 = 40, and the gauge sits 20 below that.
    EXPECT_EQ((std::vector<int>{window->m_gauges[1]->m_x, window->m_gauges[1]->m_y}),
              (std::vector<int>{25, 60}));
    EXPECT_EQ(window->m_gauges[2]->m_x, -100);
    EXPECT_EQ(window->m_gauges[3]->m_x, -100);
    struct Case {
        uint32_t account;
        int result;
    };
    // The result tells whether an online member was found, not whether a gauge is shown. Cid
    // (4000) gives 1 without an actor, Bob (3000) is offline and 9999 is in no list, so both give
    // 0.
    const Case cases[] = {{2000, 1}, {kOwnAccount, 1}, {3000, 0}, {9999, 0}, {4000, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(window->SendMsg(nullptr, kMsgCommand, 34, c.account, 70, 100), c.result) << c.account;
    EXPECT_EQ(window->m_gauges[1]->m_cur1, 70);
    // The message carried 70 for the player's account too, yet the gauge keeps the 30 from the
    // status.
    EXPECT_EQ(window->m_gauges[0]->m_cur1, 30) << "the player's own pair wins";
    EXPECT_EQ(window->m_gauges[3]->m_x, -100) << "no actor, no gauge";
    // The friend page has no gauges.
    window->SendMsg(nullptr, kMsgCommand, 174, 1, 0, 0);
    // Account 2000 was found a moment ago; only the change of page makes the answer 0.
    EXPECT_EQ(window->SendMsg(nullptr, kMsgCommand, 34, 2000, 70, 100), 0);
}

TEST_F(MessengerTest, AClickOnAnOnlineNameGoesToTheGameAndPlaybackNeedsThePartyOption) {
    SetParty();
    std::vector<uint32_t> clicked;
    g_uiMode.listClick = [&clicked](uint32_t id) { clicked.push_back(id); };
    UIMessengerGroupWnd* window = Open(1);
    ASSERT_NE(window, nullptr);
    window->OnLBtnDown(22, RowY(1));   // Ann, online
    window->OnLBtnDown(22, RowY(2));   // Bob, offline
    window->OnLBtnDown(150, RowY(1));  // beside a name
    // Three clicks give one call: the offline member and the click beside the name send nothing to
    // the game.
    EXPECT_EQ(clicked, (std::vector<uint32_t>{2000}));

    g_windowMgr.RemoveAllWindows();
    m_playback = true;
    uint8_t party = 0;
    // Every option except number 5 answers 1, so that one alone decides. It reads the local
    // variable by reference, so changing the variable is enough for the second attempt.
    g_uiReplay.replayOptionByte = [&party](int index) { return index == 5 ? party : uint8_t(1); };
    EXPECT_EQ(Open(1), nullptr);
    party = 1;
    EXPECT_NE(Open(1), nullptr);
}

TEST_F(MessengerTest, LeadershipGoesOnlyToAnOnlineMemberAfterYes) {
    SetParty();
    UIMessengerGroupWnd* window = Open(1);
    ASSERT_NE(window, nullptr);
    window->OnRBtnUp(22, RowY(1));
    const int handOver = MenuPosition(*window, 43);
    ASSERT_GE(handOver, 0);
    m_answer = kIdAnswerB;
    // The player declines first, so the question is asked but no request follows.
    window->SendMsg(nullptr, 48, handOver, 0, 0, 0);
    EXPECT_TRUE(m_requests.empty());
    m_answer = kIdAnswerA;
    window->SendMsg(nullptr, 48, handOver, 0, 0, 0);
    // The hand-over names the member by account, not by name.
    EXPECT_EQ(m_requests, (std::vector<MessengerRequest>{{261, "2000"}}));
    // Both attempts asked, the declined one and the accepted one.
    EXPECT_EQ(m_boxes, 2);

    m_requests.clear();
    window->OnRBtnUp(22, RowY(2));
    window->SendMsg(nullptr, 48, MenuPosition(*window, 43), 0, 0, 0);
    EXPECT_TRUE(m_requests.empty());
    // The count is unchanged, so the refusal comes before the question, and the chat line takes
    // its place.
    EXPECT_EQ(m_boxes, 2) << "no question for an offline member";
    ASSERT_FALSE(m_chatLines.empty());
    EXPECT_EQ(m_chatLines.back().text, GetMsgStr(1534));
    EXPECT_EQ(m_chatLines.back().colour, 0x0000FFu);
}

}  // namespace
