// The entry-queue windows: the list, the apply conditions in order, the buttons and the question's
// own clock.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "context/context_owners.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "data/guild_info.h"
#include "entry_queue_fixture.h"
#include "quest/entryqueue/entry_queue_list_box.h"
#include "quest/entryqueue/entry_queue_wnd.h"
#include "ui/controls/static_controls.h"
#include "ui/window_messages.h"

namespace {

// Drives the windows through the handlers and command messages a user's click would reach, then
// reads the effect from four places: the manager's current queue, the packets sent, the boxes
// shown and the windows still open. The conditions read program-wide client state (statuses, map
// type, party, guild, map properties), so the tests write that state directly instead of receiving
// it. The window is made once per test in SetUp, after that state has been handed to m_kept, and
// the question window is made only by the tests that need it.
class EntryQueueWndTest : public EntryQueueTest {
protected:
    void SetUp() override {
        EntryQueueTest::SetUp();
        m_kept.Keep(g_clientContext.PlayerStatus().m_activeStatuses);
        m_kept.Keep(g_clientContext.MapProperties().m_mapType);
        m_kept.Keep(g_clientContext.PartyFriends().m_partyList);
        m_kept.Keep(g_clientContext.PartyFriends().m_isPartyLeader);
        CGuildInfo& guild = g_guildInfoObject.Object();
        m_kept.Keep(guild.m_guildId, guild.m_isMaster, guild.m_figures);
        // The result is remembered because TearDown may destroy the property manager only if this
        // call reported true; otherwise that instance is not this test's to end.
        m_ownProperties = CMapPropertyMgr::CreateInstance();
        m_window = dynamic_cast<UIEntryQueueWnd*>(g_windowMgr.MakeWindow(window_ids::kEntryQueueWnd));
        // A fatal failure here skips the test body but still runs TearDown, which therefore does
        // not touch m_window.
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override {
        if (m_ownProperties) CMapPropertyMgr::DestroyInstance();
        EntryQueueTest::TearDown();
    }

    bool m_ownProperties = false;
    UIEntryQueueWnd* m_window = nullptr;
};

TEST_F(EntryQueueWndTest, OneLinePerDisplayNameEachBackToItsQueue) {
    UIEntryQueueListBox& list = *m_window->m_list;
    EXPECT_EQ(list.m_rows, (std::vector<std::string>{"Ridge Clash", "Dune Run"}))
        << "Cinder's name came second";
    EXPECT_EQ(Mgr().m_current, g_entryQueueMap.Find(5)) << "the first in the map's order";
    // Ids may be negative: -2 is a real queue. Only -1 stands for no line, and it answers both an
    // index past the end (2 of two rows) and the index -1.
    for (auto [line, id] : {std::pair{0, 5}, {1, -2}, {2, -1}, {-1, -1}})
        EXPECT_EQ(list.GetItemValue(line), id) << line;

    list.m_selected = 1;
    list.OnLBtnUp(0, 0);
    EXPECT_EQ(Mgr().m_current, g_entryQueueMap.Find(-2));
    EXPECT_EQ(m_window->m_values[0]->GetText(), "Dune Run");
    EXPECT_EQ(m_window->m_values[4]->GetText(), "a");
    EXPECT_EQ(m_window->m_values[1]->GetText(), "d") << "row 1 shows the fourth text";
    // A line whose queue the map no longer holds changes nothing.
    list.m_ids["Ridge Clash"] = 77;
    list.m_selected = 0;
    list.OnLBtnUp(0, 0);
    EXPECT_EQ(Mgr().m_current, g_entryQueueMap.Find(-2));
}

// The conditions run top to bottom and the first that fails decides.
TEST_F(EntryQueueWndTest, TheConditionsInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void()> set;
        int alone, party, guild;  // the box each shows; 0 for none
    };
    CPartyFriends& party = g_clientContext.PartyFriends();
    CGuildInfo& guild = g_guildInfoObject.Object();
    // The first online entries are online and the rest offline: members(3, 2) makes five entries,
    // of which 3 and 4 are offline.
    const auto members = [&](int online, int offline) {
        party.m_partyList.clear();
        for (int i = 0; i < online + offline; ++i) {
            CPartyFriends::PartyMemberInfo member;
            member.offline = i >= online;
            party.m_partyList.push_back(member);
        }
    };
    // The baseline sits right at the limits. Three online of five members pass while four online
    // fail in the last case, so offline members are not counted. The guild figure passes at 3 and
    // fails at 4 in the same way.
    const auto fine = [&] {
        members(3, 2);
        party.m_isPartyLeader = 1;
        guild.m_guildId = 4;
        guild.m_isMaster = 1;
        guild.m_figures[1] = 3;
    };
    const Case cases[] = {
        {"all met", fine, 0, 0, 0},
        {"map property 19 before no party",
         [&] {
             // The property is set under 1 and the map type is made 1 as well. The party is
             // emptied too, so the party check has two reasons to fail, and box 2155 instead of
             // 2157 shows which is tested first.
             CMapPropertyMgr::GetInstance()->SetProperty(1, 19, 1),
                 g_clientContext.MapProperties().m_mapType = 1, members(0, 0);
         },
         2155, 2155, 2155},
        {"state 668", [&] { g_clientContext.PlayerStatus().m_activeStatuses = {{668}}; }, 2156, 2156, 2156},
        {"no party, no guild", [&] { members(0, 0), guild.m_guildId = 0; }, 0, 2157, 2160},
        {"not the leader or master", [&] { party.m_isPartyLeader = 0, guild.m_isMaster = 0; }, 0, 2158, 2161},
        {"too many", [&] { members(4, 0), guild.m_figures[1] = 4; }, 0, 2159, 2162},
    };
    for (const Case& c : cases) {
        // The baseline must come first, since a case changes only the values it is about and would
        // otherwise inherit the party and guild of the case before.
        fine();
        c.set();
        m_boxes.boxes.clear();
        UIEntryQueueWnd& w = *m_window;
        // Braced initialisers are evaluated left to right, so the boxes appear in the order alone,
        // party, guild. The expected texts are gathered in that same order, which lets one list
        // comparison cover all three checks.
        const std::pair<bool, int> results[] = {
            {w.CanApplyAlone(), c.alone}, {w.CanApplyParty(), c.party}, {w.CanApplyGuild(), c.guild}};
        std::vector<std::string> expected;
        for (const auto& [passed, box] : results) {
            EXPECT_EQ(passed, box == 0) << c.what << " " << box;
            if (box) expected.push_back(GetMsgStr(box));
        }
        EXPECT_EQ(BoxTexts(), expected) << c.what;
        // fine() does not reset the property or the statuses. Left set, property 19 would answer
        // 2155 in every later case and hide the condition under test.
        CMapPropertyMgr::GetInstance()->SetProperty(1, 19, 0);
        g_clientContext.PlayerStatus().m_activeStatuses.clear();
    }
}

TEST_F(EntryQueueWndTest, TheApplyButtonsAskFirst) {
    g_clientContext.PartyFriends().m_partyList.resize(2);
    g_clientContext.PartyFriends().m_isPartyLeader = 1;
    m_window->SendMsg(nullptr, kMsgCommand, 1, 0, 0, 0);
    ASSERT_EQ(m_sent.packets.size(), 1u);
    EXPECT_EQ(testing_support::U16Of(m_sent.packets[0], 0), 0x8d7);
    EXPECT_EQ(testing_support::U16Of(m_sent.packets[0], 2), 2);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Ridge Clash " + std::string(GetMsgStr(2147))}));

    // The packet of the accepted question has to go, or the empty check after the refused one
    // would still find it.
    m_sent.Clear();
    testing_support::BoxRecorder no(platform::BoxAnswer::No);
    m_window->SendMsg(nullptr, kMsgCommand, 0, 0, 0, 0);
    EXPECT_TRUE(m_sent.packets.empty()) << "a no sends nothing";

    m_window->SendMsg(nullptr, kMsgCommand, 3, 0, 0, 0);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kEntryQueueHelpWnd), nullptr);
    m_window->SendMsg(nullptr, kMsgCommand, 3, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kEntryQueueHelpWnd), nullptr) << "the help button toggles";
    // This comes last because the window leaves the manager here, and m_window must not be used
    // afterwards.
    m_window->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kEntryQueueWnd), nullptr);
}

// The question counts a second on its first frame and one more each time more than a second has
// passed; at 20 counted it refuses by itself, about 19 s after it opened.
TEST_F(EntryQueueWndTest, TheQuestionRefusesNearNineteenSeconds) {
    Mgr().m_current = g_entryQueueMap.Find(5);
    // The applied flag and the stand-by window are set up so that the refusal has something to
    // undo; both are checked at the end.
    Mgr().m_applied = 1;
    g_windowMgr.MakeWindow(window_ids::kEntryQueueStandByWnd);
    auto* question =
        dynamic_cast<UIEntryQueueRequestWnd*>(g_windowMgr.MakeWindow(window_ids::kEntryQueueRequestWnd));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->m_w, 300);
    const uint32_t opened = m_now;
    m_sent.Clear();
    // The loop ends with the first packet. The 25000 ms limit, 500 rounds of 50 ms, keeps a
    // question that never refuses from hanging the test.
    while (m_sent.packets.empty() && m_now - opened < 25000) {
        question->OnProcess();
        question->OnDraw();
        m_now += 50;
    }
    ASSERT_EQ(m_sent.packets.size(), 1u);
    // The clock was moved on once more after the refusing frame, so those 50 ms are taken off.
    // Counted from the last counted frame, a gap of more than 1000 ms is 1050 ms here, and 19 such
    // gaps give 19950 ms, still inside the bounds.
    const uint32_t refusedAfter = m_now - 50 - opened;
    EXPECT_GE(refusedAfter, 19000u);
    EXPECT_LT(refusedAfter, 20000u);
    EXPECT_EQ(m_sent.packets[0][2], 2) << "a refusal";
    EXPECT_EQ(Mgr().m_applied, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kEntryQueueRequestWnd), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kEntryQueueStandByWnd), nullptr);
}

TEST_F(EntryQueueWndTest, AcceptingAnswersAndSaysSo) {
    Mgr().m_current = g_entryQueueMap.Find(5);
    auto* question =
        dynamic_cast<UIEntryQueueRequestWnd*>(g_windowMgr.MakeWindow(window_ids::kEntryQueueRequestWnd));
    ASSERT_NE(question, nullptr);
    // No frame has run yet, so the answer comes from the command alone. The third byte is 1 here
    // and 2 for a refusal.
    question->SendMsg(nullptr, kMsgCommand, 0, 0, 0, 0);
    ASSERT_EQ(m_sent.packets.size(), 1u);
    EXPECT_EQ(m_sent.packets[0][2], 1);
    EXPECT_EQ(m_chatLines, (std::vector<testing_support::ChatLine>{{GetMsgStr(2132), 6619135}}));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kEntryQueueRequestWnd), nullptr);
}

}  // namespace
