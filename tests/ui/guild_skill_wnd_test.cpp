// The guild skill page: which guild skills it lists, its raise buttons and the raise request, using a
// learned skill, rows under the mouse with scrolling, and the description menu.
#include <string>
#include <vector>

#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "guild_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/window_messages.h"
#include "ui/windows/community/guild_skill_wnd.h"

namespace {

using testing_support::SentModeMsg;

// Fills the player's guild skill list, opens the page and checks what it lists and sends. The page
// keeps its own list of the skills worth showing, and a row's skill is the top plus the row, so
// buttons, hits and selection all follow the scrolling. The list has to be filled before Open, as
// these tests send no refresh afterwards.
class GuildSkillTest : public GuildWndTest {
protected:
    void SetUp() override {
        GuildWndTest::SetUp();
        // Hands over the points and values before the lines below and the tests change them. The
        // skill list is not among them, so it is cleared by hand here and in TearDown.
        m_kept.Keep(Lists().m_guildSkillPoints, g_clientContext.PlayerStatus().m_guildSkillValues);
        Lists().m_guildSkills.clear();
        // Points are one of the conditions for a raise button; tests that need none set 0
        // themselves.
        Lists().m_guildSkillPoints = 2;
    }
    void TearDown() override {
        Lists().m_guildSkills.clear();
        GuildWndTest::TearDown();
    }
    static CSkillLists& Lists() { return g_clientContext.SkillLists(); }
    // Guild skill 10000 + n at the level, raisable unless told otherwise.
    static void AddSkill(int n, int level, int upgradable = 1, int valid = 1) {
        PlayerSkillInfo skill;
        skill.m_isValid = valid;
        skill.m_skillId = 10000 + n;
        skill.m_type = 4;
        skill.m_level = level;
        skill.m_spCost = 10;
        skill.m_isUpgradable = upgradable;
        Lists().m_guildSkills.push_back(skill);
    }
    UIGuildSkillWnd* Open() {
        auto* page = dynamic_cast<UIGuildSkillWnd*>(g_windowMgr.MakeWindow(window_ids::kGuildSkillWnd));
        EXPECT_NE(page, nullptr);
        m_sentModeMsgs.clear();
        return page;
    }
    // A button that is not offered sits at a negative x.
    static bool RaiseShown(const UIGuildSkillWnd* page, int row) {
        return page->m_raiseButtons[row]->m_x >= 0;
    }
    // The point inside the visible row.
    static constexpr int RowY(int row) { return 41 + 34 * row + 10; }
};

TEST_F(GuildSkillTest, CreationAsksForTheSkillsAndTheInformationOnlyWithoutAMaster) {
    // The unnamed case goes first and has to ask for the information, kind 0, ahead of the skills,
    // kind 3.
    for (bool named : {false, true}) {
        Guild().m_masterName = named ? "Me" : "";
        m_sentModeMsgs.clear();
        ASSERT_NE(g_windowMgr.MakeWindow(window_ids::kGuildSkillWnd), nullptr);
        const std::vector<SentModeMsg> unnamed = {{mode_msgs::kGuildPageRequest, 0, 0, 0, 0},
                                                  {mode_msgs::kGuildPageRequest, 3, 0, 0, 0}};
        const std::vector<SentModeMsg> withName = {{mode_msgs::kGuildPageRequest, 3, 0, 0, 0}};
        EXPECT_EQ(Sent(mode_msgs::kGuildPageRequest), named ? withName : unnamed);
        // Takes the page down through the guild window's id, so that the next pass creates it anew
        // under the other master name.
        g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    }
}

TEST_F(GuildSkillTest, ListsValidSkillsThatAreLearnedOrRaisableAndScrollsPastSeven) {
    struct Case {
        int count;
        bool scrollable;
        int max;
    };
    // Seven rows show, so eight skills give a last top of 8 - 7 = 1. The two skills added below
    // must not count: with seven listed the source holds nine, and the page still doesn't scroll.
    for (const Case& c : {Case{0, false, 0}, Case{7, false, 0}, Case{8, true, 1}}) {
        Lists().m_guildSkills.clear();
        // Learned but not raisable, so these rows are listed without a button.
        for (int i = 0; i < c.count; ++i) AddSkill(i, 1, 0);
        AddSkill(20, 0, 0);     // neither learned nor raisable
        AddSkill(21, 3, 1, 0);  // not valid
        UIGuildSkillWnd* page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(int(page->m_skills.size()), c.count);
        EXPECT_EQ(page->m_visibleRows, 7);
        EXPECT_EQ(page->m_scrollable, c.scrollable) << c.count;
        EXPECT_EQ(page->m_scrollBar->m_max, c.max) << c.count;
        for (int row = 0; row < UIGuildSkillWnd::kRaiseButtons; ++row)
            EXPECT_FALSE(RaiseShown(page, row)) << "nothing raisable listed, " << c.count;
        g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    }
}

TEST_F(GuildSkillTest, RaiseButtonsOnlyForTheMasterWithPointsOnRaisableRows) {
    AddSkill(0, 0);     // level 0, raisable: listed with a button
    AddSkill(1, 2, 0);  // learned, at its top
    AddSkill(2, 1);
    struct Case {
        int32_t master, points;
        bool shown;
    };
    // Each case after the first takes away one condition, the master or the points, and that alone
    // hides the buttons.
    for (const Case& c : {Case{1, 2, true}, Case{0, 2, false}, Case{1, 0, false}}) {
        Guild().m_isMaster = c.master;
        Lists().m_guildSkillPoints = c.points;
        UIGuildSkillWnd* page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(RaiseShown(page, 0), c.shown);
        // Row 1 is not raisable, so it has no button even for a master with points.
        EXPECT_FALSE(RaiseShown(page, 1));
        EXPECT_EQ(RaiseShown(page, 2), c.shown);
        if (c.shown) {
            EXPECT_EQ(page->m_raiseButtons[2]->m_x, 78);
            // 34 + 34 * 2 + 11 is 113: each row lies 34 below the one before.
            EXPECT_EQ(page->m_raiseButtons[2]->m_y, 34 + 34 * 2 + 11);
        }
        g_windowMgr.DeleteWindow(window_ids::kGuildWnd);
    }
}

TEST_F(GuildSkillTest, ARaiseAsksForTheRowsSkillAndLeavesThePointsAlone) {
    for (int i = 0; i < 10; ++i) AddSkill(i, 1);
    UIGuildSkillWnd* page = Open();
    ASSERT_NE(page, nullptr);
    // The commands start at 198 for row 0 and count up by row, so 200 is row 2 and asks for skill
    // 10002.
    page->SendMsg(nullptr, kMsgCommand, 198 + 2, 0, 0, 0);
    EXPECT_EQ(Sent(mode_msgs::kRaiseSkill),
              (std::vector<SentModeMsg>{{mode_msgs::kRaiseSkill, 10002, 0, 0, 0}}));
    // The page only asks; it does not take the point off itself.
    EXPECT_EQ(Lists().m_guildSkillPoints, 2);
    // Scrolled by the wheel, a row raises the skill it shows now.
    page->OnWheel(-120);
    EXPECT_EQ(page->m_top, 3);
    // At top 3 the last row shows index 9, the tenth skill, so it still has a button.
    EXPECT_TRUE(RaiseShown(page, 6));
    page->SendMsg(nullptr, kMsgCommand, 198, 0, 0, 0);
    // The same command, 198, now means index 3: the skill is worked out from the top when the
    // command arrives.
    EXPECT_EQ(Sent(mode_msgs::kRaiseSkill).back().val1, 10003);
    page->OnWheel(-120);
    EXPECT_EQ(page->m_top, 3) << "ten skills end at top 3";
    // Without points a command that still arrives is dropped.
    m_sentModeMsgs.clear();
    // The page stays open while the points drop to 0, so this proves that the handler reads them
    // again for each command.
    Lists().m_guildSkillPoints = 0;
    page->SendMsg(nullptr, kMsgCommand, 198, 0, 0, 0);
    EXPECT_TRUE(Sent(mode_msgs::kRaiseSkill).empty());
}

TEST_F(GuildSkillTest, UseSendsTheSelectedLearnedSkillWithItsUseLevel) {
    AddSkill(1, 3);
    AddSkill(2, 0);
    g_clientContext.PlayerStatus().m_guildSkillValues.assign(17, 0);
    // The use level is separate from the learned one and is found by the skill's offset from
    // 10000: skill 10001 is learned at 3 but used at 2, from index 1.
    g_clientContext.PlayerStatus().m_guildSkillValues[1] = 2;
    UIGuildSkillWnd* page = Open();
    ASSERT_NE(page, nullptr);
    // Unlike the guild tables, this page opens with nothing selected.
    EXPECT_EQ(page->m_selected, -1);
    page->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_TRUE(Sent(mode_msgs::kUseListedSkill).empty()) << "no selection";

    page->OnLBtnDown(60, RowY(1));
    EXPECT_EQ(page->m_selected, 1);
    page->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    // Message 58 carries the skill itself and is a second way to use one; it has to refuse level 0
    // just as OK does.
    page->SendMsg(nullptr, 58, reinterpret_cast<intptr_t>(page->SkillAt(1)), 0, 0, 0);
    EXPECT_TRUE(Sent(mode_msgs::kUseListedSkill).empty()) << "level 0 is never used";

    page->OnLBtnDown(60, RowY(0));
    page->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    // The request carries the address of the listed skill, so the comparison is by pointer. It
    // holds only while the page's list is left unchanged.
    const std::vector<SentModeMsg> used = {
        {mode_msgs::kUseListedSkill, reinterpret_cast<intptr_t>(page->SkillAt(0)), 2, 0, 0}};
    EXPECT_EQ(Sent(mode_msgs::kUseListedSkill), used);
    EXPECT_EQ(page->SkillAt(0)->m_skillId, 10001);
}

TEST_F(GuildSkillTest, RowHitsEndAtTheSeventhRowAndLeftOfTheIcons) {
    for (int i = 0; i < 9; ++i) AddSkill(i, 1);
    UIGuildSkillWnd* page = Open();
    ASSERT_NE(page, nullptr);
    struct Case {
        int x, y, hit;
    };
    // Rows begin at x 40 and y 41. The seventh ends at 41 + 34 * 7 - 1 = 278, and 279 misses
    // although two more skills are listed.
    const Case cases[] = {
        {40, 41, 0}, {300, 41 + 34 * 7 - 1, 6}, {39, 60, -1}, {60, 40, -1}, {60, 41 + 34 * 7, -1}};
    for (const Case& c : cases) EXPECT_EQ(page->HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
    page->OnRBtnDown(60, RowY(3));
    EXPECT_EQ(page->m_selected, 3);
    // Row 3 is still selected from the right click, so the -1 below can only come from this click.
    page->OnLBtnDown(60, 41 + 34 * 7);
    EXPECT_EQ(page->m_selected, -1) << "a click below the rows clears";
    page->SendMsg(nullptr, kCtlScrollV, 2, 0, 0, 0);
    // With the top at 2 the first row gives index 2: the hit is a place in the list and not on the
    // screen.
    EXPECT_EQ(page->HitTest(60, RowY(0)), 2);
}

TEST_F(GuildSkillTest, TheMenuDescribesTheSelectedSkillAndNothingWithoutASelection) {
    AddSkill(5, 1);
    UIGuildSkillWnd* page = Open();
    ASSERT_NE(page, nullptr);
    // A menu is opened beforehand to show that releasing the button closes it even when there is
    // nothing to describe.
    ASSERT_NE(g_windowMgr.MakeWindow(window_ids::kMenuWnd), nullptr);
    // Only the press selects. A release over row 0 without one finds no selection, so no menu is
    // built.
    page->OnRBtnUp(60, RowY(0));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kMenuWnd), nullptr) << "the open menu closes, none opens";
    EXPECT_TRUE(page->m_menu.empty());

    page->OnRBtnDown(60, RowY(0));
    page->OnRBtnUp(60, RowY(0));
    ASSERT_NE(g_windowMgr.GetWindow(window_ids::kMenuWnd), nullptr);
    ASSERT_EQ(page->m_menu.size(), 1u);
    EXPECT_EQ(page->m_menu[0].value, 3);
    // The message goes straight to the page in place of a click on the menu entry.
    page->SendMsg(nullptr, 48, 0, 0, 0, 0);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kSkillDescribeWnd), nullptr);
}

}  // namespace
