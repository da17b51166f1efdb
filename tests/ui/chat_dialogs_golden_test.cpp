// The whisper, party, quit, restart, tip, command list and chat-ban windows on the real display
// device with the demo data's pictures, against golden images.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/login_values.h"
#include "context/party_friends.h"
#include "context/prohibition_log.h"
#include "data/tip_list.h"
#include "panel_golden.h"
#include "support/kept_values.h"
#include "ui/rect_info.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/chat_windows.h"
#include "ui/windows/dialogs/command_list_wnd.h"

namespace chat_dialogs_golden_test {
namespace {

// Renders community and dialog windows from fixed state and compares the frame with stored images.
// Each test fills the shared client context or the window manager's settings, makes a window by
// its id and calls ExpectFrameMatches. SetUp puts the context values that the tests overwrite into
// m_kept, and TearDown removes the windows before restoring them, so no window is alive while its
// data changes back. A test that takes several images clears the windows after each one, or the
// next picture would show them as well.
class ChatDialogsGoldenTest : public ScreenGoldenTest {
protected:
    void SetUp() override {
        ScreenGoldenTest::SetUp();
        CPartyFriends& party = g_clientContext.PartyFriends();
        m_kept.Keep(party.m_partyList, party.m_isPartyLeader, party.m_partyOption, party.m_itemPickupRule);
        m_kept.Keep(g_clientContext.GameOptionFlags().m_onOffList);
        CProhibitionLog& log = g_clientContext.ProhibitionLog();
        m_kept.Keep(log.m_prohibitionLog, g_clientContext.LoginValues().m_serverName);
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        m_kept.Restore();
        ScreenGoldenTest::TearDown();
    }

    testing_support::KeptValues m_kept;
    // The switches in the command list test hold pointers to these, so they must outlive the
    // window. The old m_onOffList comes back in TearDown, before the fixture and these fields go
    // away.
    int m_lampOn = 1, m_lampOff = 0;
};

TEST_F(ChatDialogsGoldenTest, WhisperWithLinesOfBothSides) {
    // Resets the stored window rectangles, so a layout left by another test cannot change the
    // picture.
    g_windowMgr.m_rectInfo.SetDefaults();
    ASSERT_EQ(g_windowMgr.OpenWhisperWnd("Mariner", nullptr), 1);
    UIWindow* window = g_windowMgr.m_whisperWnds.at("Mariner");
    window->Move(100, 100);
    window->SendText(nullptr, 37, "Mariner : fair winds today", 0, 0, 0);
    // Both lines use message 37; the value after the text tells them apart, 0 for the received
    // line and kSentKind for the player's own.
    window->SendText(nullptr, 37, "Me : and calm seas", UIWhisperWnd::kSentKind, 0, 0);
    ExpectFrameMatches("tests/ui/golden/whisper_wnd.png");
}

TEST_F(ChatDialogsGoldenTest, PartyForms) {
    struct Case {
        const char* name;
        int id;
        size_t members;
    };
    // Window 53 is drawn twice, with an empty party and with two members, to cover both of its
    // forms; 212 and 213 are drawn with an empty party.
    for (const Case& c : {Case{"party_setting_none", 53, 0}, Case{"party_setting_member", 53, 2},
                          Case{"party_setting_found", 212, 0}, Case{"party_invitation", 213, 0}}) {
        SCOPED_TRACE(c.name);
        CPartyFriends& party = g_clientContext.PartyFriends();
        // Resizing is enough because the number of members is what the cases vary; the added
        // entries keep their default values.
        party.m_partyList.resize(c.members);
        party.m_isPartyLeader = 1;
        party.m_itemPickupRule = 1;
        ASSERT_NE(g_windowMgr.MakeWindow(c.id), nullptr);
        ExpectFrameMatches(std::string("tests/ui/golden/") + c.name + ".png");
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(ChatDialogsGoldenTest, QuitAndRestartMenus) {
    for (const auto& [id, name] : {std::pair{48, "quit_wnd"}, std::pair{19, "restart_wnd"}}) {
        SCOPED_TRACE(name);
        ASSERT_NE(g_windowMgr.MakeWindow(id), nullptr);
        ExpectFrameMatches(std::string("tests/ui/golden/") + name + ".png");
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(ChatDialogsGoldenTest, TipWithoutTips) {
    // Destroy and Construct with no load after them reset the tip list, so tips loaded by an
    // earlier test do not reach the image.
    g_tipListObject.Destroy();
    g_tipListObject.Construct();
    ASSERT_NE(g_windowMgr.MakeWindow(38), nullptr);
    ExpectFrameMatches("tests/ui/golden/tip_wnd.png");
}

TEST_F(ChatDialogsGoldenTest, CommandListWithLamps) {
    auto& list = g_clientContext.GameOptionFlags().m_onOffList;
    list = {{"/bgm", 201, OnOffSwitch{&m_lampOn, nullptr}},
            {"/effect", 202, OnOffSwitch{&m_lampOff, nullptr}},
            {"/fog", 203, OnOffSwitch{&m_lampOn, nullptr}}};
    auto* window = dynamic_cast<UICommandListWnd*>(g_windowMgr.MakeWindow(112));
    ASSERT_NE(window, nullptr);
    window->m_selected = 1;
    ExpectFrameMatches("tests/ui/golden/command_list.png");
}

TEST_F(ChatDialogsGoldenTest, ProhibitListOfOneAccount) {
    CProhibitionLog& log = g_clientContext.ProhibitionLog();
    g_clientContext.LoginValues().m_serverName = "Harbour";
    // Two entries for the same target, differing in their minutes, give the list two records under
    // one account.
    for (uint32_t minutes : {10u, 60u}) {
        ProhibitionLogEntry entry;
        entry.targetId = 7;
        entry.minutes = minutes;
        // Year or hour sits above bit 16, month or minute in bits 8 to 15, day or second in the
        // low byte. The time below is 9:30:05; shifts bind tighter than |, so no brackets are
        // needed.
        entry.date = 2026u << 16 | 3 << 8 | 14;
        entry.time = 9u << 16 | 30 << 8 | 5;
        SetProhibitionLogName(entry.targetName, "Mariner");
        SetProhibitionLogName(entry.worldName, "Harbour");
        log.m_prohibitionLog.push_back(entry);
    }
    UIWindow* window = g_windowMgr.MakeWindow(103);
    ASSERT_NE(window, nullptr);
    // The 7 is the targetId given to both entries above, so the window is asked for that account's
    // records.
    window->SendMsg(nullptr, 34, 7, 0, 0, 0);
    window->Move(70, 40);
    ExpectFrameMatches("tests/ui/golden/prohibit_list.png");
}

}  // namespace
}  // namespace chat_dialogs_golden_test
