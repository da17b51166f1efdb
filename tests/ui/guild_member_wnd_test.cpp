// The guild member page: scrolling, row hits, the texts of a row, position changes and their
// sending, the members' menu with its picks, and the job names chosen by sex.
#include <string>
#include <vector>

#include "context/job_name_tables.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "guild_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/windows/community/guild_member_manage_wnd.h"

namespace {

using testing_support::SentModeMsg;

// Drives the guild member page with numbered messages, wheel turns and clicks, then reads its
// public fields and the requests it sent. Open fills the guild's list, makes the page and drops
// the requests sent so far, so a test counts only its own. The page works on its own copy of the
// members: position changes gather there until they are sent or a refresh discards them. MenuOn
// selects a member and returns the texts of the menu built for it.
class GuildMemberTest : public GuildWndTest {
protected:
    UIGuildMemberManageWnd* Open(int count) {
        // Adds to whatever the list already holds, so a test that fills the list itself calls Open
        // with 0.
        for (int i = 0; i < count; ++i) Guild().AddMember(Member(i, "M" + std::to_string(i)));
        auto* page =
            dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildMemberManageWnd));
        EXPECT_NE(page, nullptr);
        m_sentModeMsgs.clear();
        return page;
    }
    // The texts of the menu that opens on the member at that list index.
    std::vector<std::string> MenuOn(UIGuildMemberManageWnd* page, int index) {
        // The menu is built for the selected member, so the selection has to be set before message
        // 49.
        page->m_selected = index;
        page->SendMsg(nullptr, 49, 0, 0, 0, 0);
        std::vector<std::string> texts;
        for (const MenuEntry& entry : page->m_menu) texts.push_back(entry.text);
        return texts;
    }
};

TEST_F(GuildMemberTest, TwelveMembersScrollBySevenRowsThreeANotch) {
    UIGuildMemberManageWnd* page = Open(12);
    ASSERT_NE(page, nullptr);
    // Five rows are visible, so with twelve members the last top row is 12 - 5 = 7.
    EXPECT_EQ(page->m_scrollBar->m_max, 7);
    EXPECT_TRUE(page->m_scrollable);
    // Each notch moves three rows: 0, 3, 6, and then 7 because 9 would pass the last top.
    for (int top : {3, 6, 7}) {
        page->OnWheel(-120);
        EXPECT_EQ(page->m_top, top);
    }
    page->m_top = 6;
    // The answer is the distance really moved: of the three rows asked for, only one is left from
    // 6 to 7.
    EXPECT_EQ(page->SendMsg(nullptr, 7, 3, 0, 0, 0), 1) << "stops at the last top";
    // Goes up by four, one less than the five visible rows, so one row stays in view. The top is
    // then 3, and the next notch up brings it to 0.
    EXPECT_EQ(page->SendMsg(nullptr, 9, 0, 0, 0, 0), -4);
    EXPECT_EQ(page->m_scrollBar->m_pos, 3);
    page->OnWheel(120);
    EXPECT_EQ(page->m_top, 0);
}

TEST_F(GuildMemberTest, FiveMembersDoNotScroll) {
    // Five members just fill the five rows, the largest count that needs no scrolling.
    UIGuildMemberManageWnd* page = Open(5);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->m_scrollable);
    page->OnWheel(-120);
    EXPECT_EQ(page->SendMsg(nullptr, 10, 0, 0, 0, 0), 0);
    EXPECT_EQ(page->m_top, 0);
}

TEST_F(GuildMemberTest, RowHitsCountFromTheTopRow) {
    UIGuildMemberManageWnd* page = Open(12);
    ASSERT_NE(page, nullptr);
    // Scrolls to the end first, so a hit must add the top row: the first visible row is member 7.
    page->SendMsg(nullptr, 7, 7, 0, 0, 0);
    // The cases sit on the edges. Rows cover y 81 to 255 and x 4 to 386, so y 115 is still row 7,
    // y 116 is row 8, and y 255 gives 7 + 174 / 35 = 11.
    const struct {
        int x, y, hit;
    } cases[] = {{10, 81, 7},   {10, 115, 7}, {10, 116, 8}, {10, 255, 11}, {10, 80, -1},
                 {10, 256, -1}, {3, 100, -1}, {4, 100, 7},  {386, 100, 7}, {387, 100, -1}};
    for (const auto& c : cases) EXPECT_EQ(page->HitTestRow(c.x, c.y), c.hit) << c.x << "," << c.y;
    page->SendMsg(nullptr, 7, -7, 0, 0, 0);
    // Shortens only the page's list. With the top back at 0, y 190 falls on index 109 / 35 = 3,
    // which two members do not reach.
    page->m_members.resize(2);
    EXPECT_EQ(page->HitTestRow(10, 190), -1) << "past the list's end";
}

TEST_F(GuildMemberTest, ARowShowsTheWholeNameAndMemo) {
    GuildMemberInfo member = Member(0, std::string(24, 'N'));
    member.m_memo = std::string(50, 'm');
    Guild().AddMember(member);
    auto* page =
        dynamic_cast<UIGuildMemberManageWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildMemberManageWnd));
    ASSERT_NE(page, nullptr);
    // Called by hand, as no frame runs in this test, and the row's texts and places are read only
    // after it.
    page->OnDraw();
    EXPECT_EQ(page->m_nameTexts[0]->GetText(), std::string(24, 'N'));
    EXPECT_EQ(page->m_memoTexts[0]->GetText(), std::string(50, 'm'));
    EXPECT_EQ(page->m_positionTexts[0]->GetText(), "Scout");
    EXPECT_EQ(page->m_nameTexts[0]->m_x, 44);
    EXPECT_LT(page->m_nameTexts[1]->m_x, 0) << "an empty row's controls stay away";
}

TEST_F(GuildMemberTest, AMemberChangedTwiceIsSentOnceWithTheLastPosition) {
    Guild().m_positionNames = {{0, "Master"}, {1, "Scout"}, {2, "Guard"}, {3, "Smith"}};
    UIGuildMemberManageWnd* page = Open(3);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->m_positionButtons[1], nullptr);
    // A negative x keeps the button off the page while there is nothing to send.
    EXPECT_LT(page->m_okButton->m_x, 0);
    // The sender tells the page which row's button was pressed, and this also selects that member.
    page->SendMsg(page->m_positionButtons[1], 6, 232, 0, 0, 0);
    EXPECT_EQ(page->m_selected, 1);
    UIWindow* popup = g_windowMgr.GetWindow(window_ids::kComboBoxWnd);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_h, 64);
    // Message 39 carries the chosen position id. The second choice replaces the first for the same
    // member, and the 0 after it leaves Smith in place.
    page->SendMsg(nullptr, 39, 2, 0, 0, 0);
    page->SendMsg(nullptr, 39, 3, 0, 0, 0);
    page->SendMsg(nullptr, 39, 0, 0, 0, 0);  // position 0 is never given
    EXPECT_EQ(page->m_members[1].m_positionName, "Smith");
    EXPECT_EQ(page->m_okButton->m_x, 400 - 61);
    page->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_EQ(Sent(mode_msgs::kSendMemberPositions).size(), 1u);
    // Keyed by character id, which is why two changes of one member leave one entry: account 3001,
    // character 160001, position 3.
    const std::map<int32_t, std::array<int32_t, 3>> sent = {{160001, {3001, 160001, 3}}};
    EXPECT_EQ(Guild().m_pendingMemberPositions, sent);
    page->SendMsg(nullptr, 6, 143, 0, 0, 0);
    EXPECT_EQ(Sent(mode_msgs::kSendMemberPositions).size(), 1u) << "nothing pending any more";
}

TEST_F(GuildMemberTest, ARefreshDropsPendingChanges) {
    Guild().m_positionNames = {{1, "Scout"}, {2, "Guard"}};
    UIGuildMemberManageWnd* page = Open(2);
    ASSERT_NE(page, nullptr);
    page->m_selected = 0;
    page->SendMsg(nullptr, 39, 2, 0, 0, 0);
    ASSERT_FALSE(page->m_pending.empty());
    page->SendMsg(nullptr, 60, 0, 0, 0, 0);
    EXPECT_TRUE(page->m_pending.empty());
    // The choice of position 2 lived only in the page's copy, so reading the guild's list again
    // brings back 1.
    EXPECT_EQ(page->m_members[0].m_positionId, 1);
    EXPECT_LT(page->m_okButton->m_x, 0);
}

TEST_F(GuildMemberTest, ANonMasterHasNoPositionButtonsAndNoOk) {
    // The fixture makes the player the master, so both the flag and the master's name have to
    // change.
    Guild().m_isMaster = 0;
    Guild().m_masterName = "Boss";
    UIGuildMemberManageWnd* page = Open(3);
    ASSERT_NE(page, nullptr);
    for (UIBitmapButton* button : page->m_positionButtons) EXPECT_EQ(button, nullptr);
    // Sent directly, as there is no button to press. The page must refuse the command itself and
    // not rely on the missing button.
    page->SendMsg(nullptr, 6, 232, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kComboBoxWnd), nullptr);
    EXPECT_LT(page->m_okButton->m_x, 0);
}

TEST_F(GuildMemberTest, TheMenuOffersWhatThePlayerMayDo) {
    const std::string info = GetMsgStr(129), expel = GetMsgStr(509), leave = GetMsgStr(508);
    std::string invite = GetMsgStr(1330);
    // The text may hold a %s for the member's name. Without one it stays as it is, and so no
    // out-of-range replace can occur.
    if (const size_t at = invite.find("%s"); at != std::string::npos) invite.replace(at, 2, "M0");
    struct Case {
        const char* why;
        bool master;
        int32_t expelRight;
        int member;  // 0 another member, 1 the master "Boss", 2 the player
        bool partyLeader;
        std::vector<std::string> texts;
    };
    // M0 is online in each case, so the invitation depends on the party leader flag alone.
    const Case cases[] = {
        {"master on a member", true, 0, 0, false, {info, expel}},
        {"expel right on a member", false, 1, 0, false, {info, expel}},
        {"expel right on the master", false, 1, 1, false, {info}},
        {"no right", false, 0, 0, false, {info}},
        {"the player leaves", false, 0, 2, false, {info, leave}},
        {"the master cannot leave", true, 0, 2, false, {info}},
        {"a party leader invites the online", false, 0, 0, true, {info, invite}},
    };
    for (const Case& c : cases) {
        Guild().m_members.clear();
        Guild().m_isMaster = c.master;
        Guild().m_masterName = c.master ? "Me" : "Boss";
        Guild().m_expelRight = c.expelRight;
        g_clientContext.PartyFriends().m_isPartyLeader = c.partyLeader;
        GuildMemberInfo other = Member(0, "M0", 1), boss = Member(1, "Boss"), me = Member(2, "Me");
        // Member would give 3002 and 160002. The player's own ids make this entry the player, who
        // is offered leaving instead of being expelled.
        me.m_accountId = kMyAccount, me.m_charId = kMyChar;
        Guild().m_members = {other, boss, me};
        UIGuildMemberManageWnd* page = Open(0);
        ASSERT_NE(page, nullptr);
        std::vector<std::string> texts = MenuOn(page, c.member);
        EXPECT_EQ(texts, c.texts) << c.why;
        g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    }
}

TEST_F(GuildMemberTest, MenuPicksActOnTheSelectedMember) {
    Guild().m_masterName = "Boss";
    Guild().m_isMaster = 0;
    Guild().m_expelRight = 1;
    g_clientContext.PartyFriends().m_isPartyLeader = 1;
    GuildMemberInfo me = Member(1, "Me");
    me.m_accountId = kMyAccount, me.m_charId = kMyChar;
    Guild().m_members = {Member(0, "M0", 1), me};
    UIGuildMemberManageWnd* page = Open(0);
    ASSERT_NE(page, nullptr);
    page->m_selected = 0;
    page->SendMsg(nullptr, 49, 0, 0, 0, 0);
    ASSERT_EQ(page->m_menu.size(), 3u);
    // Message 48 carries the index in the menu just built, here 0 for info, 1 for expel and 2 for
    // invite.
    page->SendMsg(nullptr, 48, 0, 0, 0, 0);
    EXPECT_EQ(Sent(mode_msgs::kGuildMemberInfo),
              (std::vector<SentModeMsg>{{mode_msgs::kGuildMemberInfo, 3000, 0, 0, 0}}));
    page->SendMsg(nullptr, 48, 1, 0, 0, 0);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kGuildBanReasonDescWnd), nullptr);
    page->SendMsg(nullptr, 48, 2, 0, 0, 0);
    ASSERT_EQ(Sent(mode_msgs::kPartyInvite).size(), 1u);
    page->m_selected = 1;
    // The menu is built again for the player's own row, where index 1 now means leave and not
    // expel.
    page->SendMsg(nullptr, 49, 0, 0, 0, 0);
    page->SendMsg(nullptr, 48, 1, 0, 0, 0);
    EXPECT_EQ(g_clientContext.WindowStates().m_guildLeaveCharId, kMyChar);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kGuildLeaveReasonDescWnd), nullptr);
    // The list has two members while the menu still holds its old entries, so the page has to
    // check the selection when a pick arrives.
    page->m_selected = 5;
    m_sentModeMsgs.clear();
    page->SendMsg(nullptr, 48, 0, 0, 0, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty()) << "a selection no longer in the list does nothing";
}

// Replaces the job names with a sparse table, so that a name from the table can be told from one
// of the message texts.
class GuildJobNameTest : public GuildMemberTest {
protected:
    void SetUp() override {
        GuildMemberTest::SetUp();
        CJobNameTables& tables = g_clientContext.JobNameTables();
        m_kept.Keep(tables.m_jobNames);
        // The size of 4100 makes 4099 the last valid index, which is the one given the name Other
        // below.
        tables.m_jobNames = NameTable(4100);
        for (const auto& [job, name] : {std::pair{0, "Sprout"},
                                        {1, "Bladehand"},
                                        {7, "Knight"},
                                        {19, "Bard"},
                                        {4047, "Star"},
                                        {4048, "Star"},
                                        {4100 - 1, "Other"}})
            tables.m_jobNames.Set(size_t(job), name);
    }
};

TEST_F(GuildJobNameTest, SomeServicesNameTheJobBySex) {
    struct Case {
        int service;
        int32_t job, sex;
        std::string name;
    };
    // Service 5 names job 1 by sex, but job 19 only for sex 1, and sex 0 falls back to the table's
    // Bard. Job 4099 has no such text and uses the table too, as do services 0 and 1 for the jobs
    // tried here.
    const Case cases[] = {
        {5, 1, 1, GetMsgStr(862)},     {5, 1, 0, GetMsgStr(875)},  {12, 7, 0, GetMsgStr(881)},
        {6, 0, 1, GetMsgStr(861)},     {5, 19, 1, GetMsgStr(963)}, {5, 19, 0, "Bard"},
        {5, 4048, 1, GetMsgStr(1119)}, {5, 4099, 1, "Other"},      {0, 1, 1, "Bladehand"},
        {1, 7, 0, "Knight"},
    };
    for (const Case& c : cases) {
        g_serviceSettings.serviceType = c.service;
        // A static function, so no page has to be opened: the service type, the job and the sex
        // decide the name.
        EXPECT_EQ(UIGuildMemberManageWnd::JobDisplayName(c.job, c.sex), c.name)
            << c.service << " " << c.job << " " << c.sex;
    }
}

}  // namespace
