// The friend and party list window and the basic information window's button strip on the real
// display device with the demo data's pictures, against golden images.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "panel_golden.h"
#include "ui/controls/button.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_world_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/messenger_group_wnd.h"
#include "ui/windows/status/buttons_of_basic_wnd.h"

namespace {

// Draws the messenger window and the button strip from fixed game state and compares each drawn
// frame with a stored image. The messenger fixture replaces the mode and world hooks, names the
// player Me with account 1000, and puts the hooks back afterwards. A test fills the shared friend
// or party list first, then Open writes the saved window record and makes the window from it, and
// the comparison comes last. The strip needs no lists: it is built by hand at a fixed place and
// drawn twice, before and after a message.
class MessengerGoldenTest : public ScreenGoldenTest {
protected:
    void SetUp() override {
        ScreenGoldenTest::SetUp();
        m_mode = g_uiMode;
        m_world = g_uiWorld;
        g_uiMode.isGameMode = [] { return true; };
        // Actor 2000 alone has HP to report, 25 of 100, so Brin's gauge has a fixed length; any
        // other id answers false.
        g_uiWorld.actorHp = [](uint32_t id, int* hp, int* maxHp) {
            if (id != 2000) return false;
            *hp = 25, *maxHp = 100;
            return true;
        };
        g_clientContext.PlayerName().SetPlayerName("Me");
        g_clientContext.PlayerStatus().m_accountId = 1000;
        g_clientContext.PlayerStatus().RestoreHpSp(80, 100, 0, 0);
    }
    void TearDown() override {
        CPartyFriends& lists = g_clientContext.PartyFriends();
        lists.ClearFriendList();
        lists.ClearPartyList();
        g_clientContext.PlayerName().SetPlayerName("");
        g_clientContext.PlayerStatus().m_accountId = 0;
        g_clientContext.PlayerStatus().RestoreHpSp(0, 0, 0, 0);
        // The base fixture cleans up while the replaced hooks are still in place; the saved ones
        // return only after it.
        ScreenGoldenTest::TearDown();
        g_uiMode = m_mode;
        g_uiWorld = m_world;
    }
    static FriendInfo Entry(const char* name, uint32_t account, int offline, int role, const char* map) {
        FriendInfo entry;
        entry.accountId = account;
        entry.name = name;
        entry.mapName = map;
        entry.offline = offline;
        entry.role = role;
        return entry;
    }
    static UIMessengerGroupWnd* Open(int page) {
        // The record must be filled before MakeWindow, because the window reads its place and page
        // from it while it is being made.
        WndInfo* info = g_windowMgr.m_rectInfo.Find("MESSENGERGROUPWNDINFO");
        info->x = 40, info->y = 40, info->w = 243, info->h = 203;
        *info->Field("RADIO") = page;
        g_windowMgr.MakeWindow(window_ids::kFriendsWnd);
        // The window is made under one id but registered under the other, so it has to be looked
        // up by the second.
        return dynamic_cast<UIMessengerGroupWnd*>(g_windowMgr.GetWindow(window_ids::kMessengerGroupWnd));
    }

    UIModePort m_mode;
    UIWorldPort m_world;
};

TEST_F(MessengerGoldenTest, FriendPageWithASelectedFriend) {
    CPartyFriends& lists = g_clientContext.PartyFriends();
    lists.AddFriend(Entry("Brin", 2000, 0, 1, ""));
    lists.AddFriend(Entry("Tamsel", 3000, 1, 1, ""));
    lists.AddFriend(Entry("Orla", 4000, 0, 1, ""));
    UIMessengerGroupWnd* window = Open(0);
    ASSERT_NE(window, nullptr);
    // The y value is 17 + 46 + 5 = 68, which lies in the third row: the rows start at 17 and are
    // 23 high.
    window->OnLBtnDown(22, 17 + 23 * 2 + 5);
    ExpectFrameMatches("tests/ui/golden/messenger_friends.png");
}

TEST_F(MessengerGoldenTest, PartyPageWithGaugesAndTheLeaderOutlined) {
    CPartyFriends& lists = g_clientContext.PartyFriends();
    lists.AddPartyMember(Entry("Me", 1000, 0, 0, "meadow.gat"));
    lists.AddPartyMember(Entry("Brin", 2000, 0, 1, "meadow.gat"));
    // The third argument marks Tamsel as offline, so the picture covers an offline row beside two
    // online ones.
    lists.AddPartyMember(Entry("Tamsel", 3000, 1, 1, "meadow.gat"));
    lists.m_partyName = "Band";
    ASSERT_NE(Open(1), nullptr);
    ExpectFrameMatches("tests/ui/golden/messenger_party.png");
}

class BasicButtonsGoldenTest : public ScreenGoldenTest {
protected:
    static UIButtonsOfBasicWnd* Make() {
        auto* strip = new UIButtonsOfBasicWnd;
        strip->m_id = window_ids::kButtonsOfBasicWnd;
        strip->Create(220, 30);
        strip->Move(20, 40);
        g_windowMgr.AddWindow(strip);
        return strip;
    }
};

TEST_F(BasicButtonsGoldenTest, TranslucentThenOpaqueUnderTheMouse) {
    UIButtonsOfBasicWnd* strip = Make();
    ExpectFrameMatches("tests/ui/golden/basic_buttons.png");
    // The message goes straight to the strip with its first button as the sender, so the test
    // depends on no real mouse position.
    strip->SendMsg(strip->m_buttons[0], kMsgCommand, 230, 1, 0, 0);
    ExpectFrameMatches("tests/ui/golden/basic_buttons_opaque.png");
}

}  // namespace
