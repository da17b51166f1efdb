// The guild position page: rows and selection, the master's boxes and edits collected per position
// and sent with OK, scrolling, refreshes that keep the changes, and the read-only view.
#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "guild_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/window_messages.h"
#include "ui/windows/community/guild_position_manage_wnd.h"

namespace {

// Fills the guild's positions, opens the page and works its boxes and edits as a user would.
// Changes gather in the page's m_pending, keyed by position id and not by row; OK moves them to
// the guild's m_pendingPositionChanges and sends one message. Pages are opened after the guild
// data is set, since the master flag decides which controls exist.
class GuildPositionTest : public GuildWndTest {
protected:
    // Positions with ids 1.. ranked from 10 on, so a rank never passes for an id.
    UIGuildPositionManageWnd* Open(int count) {
        // The position at index 4, for example, has rank 14, id 5, title "P5" and tribute 4, so a
        // mixed-up field shows as a wrong number.
        for (int i = 0; i < count; ++i) {
            GuildPositionInfo position;
            position.m_first = 10 + i;
            position.m_positionId = 1 + i;
            position.m_title = "P" + std::to_string(1 + i);
            position.m_values[2] = i;
            Guild().m_positions.push_back(position);
        }
        auto* page = dynamic_cast<UIGuildPositionManageWnd*>(
            g_windowMgr.MakeWindow(window_ids::kGuildPositionManageWnd));
        EXPECT_NE(page, nullptr);
        // Drops the creation requests, so later counts hold only what the test sends.
        m_sentModeMsgs.clear();
        return page;
    }
    // The button is hidden by a negative x and not by a flag.
    static bool OkShown(const UIGuildPositionManageWnd* page) { return page->m_okButton->m_x >= 0; }
    // SetText alone leaves the page unaware of the change; the enter message is what commits it.
    static void Enter(UIEditCtrlVarId* edit, const char* text) {
        edit->SetText(text);
        edit->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    }
};

TEST_F(GuildPositionTest, CreationAsksForThePositionsAndTheInformationOnlyWithoutAMaster) {
    Guild().m_masterName.clear();
    auto* page =
        dynamic_cast<UIGuildPositionManageWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildPositionManageWnd));
    ASSERT_NE(page, nullptr);
    const auto asked = Sent(mode_msgs::kGuildPageRequest);
    ASSERT_EQ(asked.size(), 2u);
    // The information, kind 0, is asked for first and the positions, kind 2, after it.
    EXPECT_EQ(asked[0].val1, 0);
    EXPECT_EQ(asked[1].val1, 2);
    EXPECT_EQ(Guild().m_positionListAsked, 1);
}

TEST_F(GuildPositionTest, ThreePositionsFillThreeRowsTheFirstSelected) {
    UIGuildPositionManageWnd* page = Open(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_selected, 0);
    EXPECT_FALSE(page->m_scrollable);
    page->OnDraw();
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(std::string(page->m_nameEdits[r]->GetText()), "P" + std::to_string(r + 1));
        EXPECT_EQ(page->m_nameEdits[r]->m_y, 19 * r + 66);
    }
    EXPECT_EQ(std::string(page->m_percentEdits[2]->GetText()), "2");
    // Unused rows keep their controls, moved to a negative x, so the pointers stay valid to read.
    EXPECT_LT(page->m_nameEdits[3]->m_x, 0) << "rows past the list stay empty";
    EXPECT_LT(page->m_joinBoxes[3]->m_x, 0);
    // Row hits: inside rows 0-2 only, and nothing right of the table.
    EXPECT_EQ(page->HitTestRow(20, 65), 0);
    // 65 + 19 * 2 + 18 is 121, the last y of row 2; the next one, 122, already misses because the
    // list has three entries.
    EXPECT_EQ(page->HitTestRow(20, 65 + 19 * 2 + 18), 2);
    EXPECT_EQ(page->HitTestRow(20, 65 + 19 * 3), -1);
    EXPECT_EQ(page->HitTestRow(3, 70), -1);
    // The right button selects as well: y 84 is the first line of row 1.
    page->OnRBtnDown(20, 65 + 19);
    EXPECT_EQ(page->m_selected, 1);
    // A box of a row below the end changes nothing.
    page->m_joinBoxes[5]->SetCheck(1);
    // Row 5 has no position behind it, so there is no id to file a change under.
    EXPECT_TRUE(page->m_pending.empty());
    EXPECT_FALSE(OkShown(page));
}

// Row 4 shows id 5, and both boxes write to that one entry, so the second tick must not replace
// the first.
TEST_F(GuildPositionTest, JoinThenPunishMakeOnePendingEntrySentWithOk) {
    UIGuildPositionManageWnd* page = Open(6);
    ASSERT_NE(page, nullptr);
    page->m_joinBoxes[4]->SetCheck(1);
    page->m_punishBoxes[4]->SetCheck(1);
    ASSERT_EQ(page->m_pending.size(), 1u);
    // A reference into the map: OK empties m_pending, so it must not be read after that.
    const GuildPositionInfo& kept = page->m_pending.at(5);
    EXPECT_EQ(kept.m_values[0], 1);
    EXPECT_EQ(kept.m_values[1], 1);
    ASSERT_TRUE(OkShown(page));
    EXPECT_EQ(page->m_okButton->m_x, 400 - 61);
    EXPECT_EQ(page->m_okButton->m_y, 317 - 23);

    page->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    // The message only triggers the sending; the settings are looked up in the guild's own map
    // below.
    EXPECT_EQ(Sent(mode_msgs::kSendPositionSettings).size(), 1u);
    ASSERT_EQ(Guild().m_pendingPositionChanges.count(5), 1u);
    const GuildPositionSetting& setting = Guild().m_pendingPositionChanges.at(5);
    // Each ticked box adds one bit, and the two together make 0x11.
    EXPECT_EQ(setting.m_rights, 0x11);
    // The values are laid out differently from the page's: here index 0 is the rank and 1 the
    // tribute, while in GuildPositionInfo the tribute is at index 2.
    EXPECT_EQ(setting.m_values[0], 14) << "the rank";
    EXPECT_EQ(setting.m_values[1], 4) << "the tribute";
    EXPECT_EQ(setting.m_title, "P5");
    EXPECT_TRUE(page->m_pending.empty());
    EXPECT_FALSE(OkShown(page));
    // Without this the first send would still be listed and the check below would fail.
    m_sentModeMsgs.clear();
    page->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_TRUE(Sent(mode_msgs::kSendPositionSettings).empty()) << "nothing pending, nothing sent";
}

TEST_F(GuildPositionTest, EditsCommitOnEnterOnlyAndAPercentKeepsItsLeadingDigits) {
    UIGuildPositionManageWnd* page = Open(3);
    ASSERT_NE(page, nullptr);
    Enter(page->m_nameEdits[1], "Herald of the twelve winds, 30");
    // The title is kept whole, at thirty characters, under id 2 for row 1.
    EXPECT_EQ(page->m_pending.at(2).m_title, "Herald of the twelve winds, 30");
    struct Case {
        const char* typed;
        int32_t percent;
    };
    // Reading stops at the first character that is not a digit, so "7x" gives 7, and a text
    // without leading digits gives 0. Each pass overwrites the same entry, id 3.
    for (const Case& c : {Case{"12", 12}, Case{"7x", 7}, Case{"ab", 0}, Case{"", 0}}) {
        Enter(page->m_percentEdits[2], c.typed);
        EXPECT_EQ(page->m_pending.at(3).m_values[2], c.percent) << c.typed;
    }
    // One entry for id 2 and one for id 3, however many times the percent was entered.
    EXPECT_EQ(page->m_pending.size(), 2u);
    // A text typed without Enter goes with the next redraw request, which takes the focus.
    page->m_pending.clear();
    page->m_nameEdits[0]->SetText("Typed");
    g_windowMgr.SetFocusEdit(page->m_nameEdits[0]);
    page->Invalidate();
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), nullptr);
    // Losing the focus through a redraw does not commit: the map was emptied above, so "Typed"
    // would show up here.
    EXPECT_TRUE(page->m_pending.empty());
}

TEST_F(GuildPositionTest, FourteenPositionsScrollByThreeAndBoxesFollowTheTop) {
    UIGuildPositionManageWnd* page = Open(14);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->m_scrollable);
    // Fourteen positions over eleven rows leave 3 as the last top, which one wheel step of three
    // rows reaches exactly.
    EXPECT_EQ(page->m_scrollBar->m_max, 3);
    page->OnWheel(-120);
    EXPECT_EQ(page->m_top, 3);
    EXPECT_EQ(page->SendMsg(nullptr, kCtlScrollV, 3, 0, 0, 0), 0) << "already at the last top";
    // The hit is an index into the list and not the visible row: the top row gives 3 once the page
    // is scrolled.
    EXPECT_EQ(page->HitTestRow(20, 66), 3);
    page->m_joinBoxes[0]->SetCheck(1);
    EXPECT_EQ(page->m_pending.count(4), 1u) << "row 0 shows the fourth position";
    page->OnWheel(120);
    EXPECT_EQ(page->m_top, 0);
}

TEST_F(GuildPositionTest, ARefreshShowsTheServersValuesAndKeepsThePendingChanges) {
    UIGuildPositionManageWnd* page = Open(3);
    ASSERT_NE(page, nullptr);
    page->m_joinBoxes[0]->SetCheck(1);
    Guild().m_positions[1].m_title = "Renamed";
    page->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
    EXPECT_EQ(page->m_positions[1].m_title, "Renamed");
    // Ticking the box had changed the copy as well; the refresh overwrites it, and only m_pending
    // still holds the tick.
    EXPECT_EQ(page->m_positions[0].m_values[0], 0) << "the page's copy is the server's again";
    EXPECT_EQ(page->m_pending.count(1), 1u);
    EXPECT_TRUE(OkShown(page));
    page->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_EQ(Sent(mode_msgs::kSendPositionSettings).size(), 1u);
}

TEST_F(GuildPositionTest, AMemberReadsOnly) {
    // Has to come before Open: for a member the boxes and edits are never made, so their pointers
    // are null and texts take their place.
    Guild().m_isMaster = 0;
    UIGuildPositionManageWnd* page = Open(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_joinBoxes[0], nullptr);
    EXPECT_EQ(page->m_nameEdits[0], nullptr);
    page->OnDraw();
    EXPECT_EQ(page->m_nameTexts[1]->GetText(), "P2");
    EXPECT_EQ(page->m_percentTexts[2]->GetText(), "2 %");
    // A box that is not the page's own sends the commands a member's page has no control for;
    // neither may leave a pending change.
    UICheckBox stray;
    page->SendMsg(&stray, kMsgCommand, kIdCheckBox, 1, 0, 0);
    page->SendMsg(&stray, kMsgCommand, 234, 0, 0, 0);
    EXPECT_TRUE(page->m_pending.empty());
    page->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_TRUE(Sent(mode_msgs::kSendPositionSettings).empty());
}

}  // namespace
