// The skill window: its tabs, scrolling, raise plans in both views with their apply and reset, the
// list view's heights, use levels and drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/options.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "core/msg_string_table.h"
#include "res/resource_cache.h"
#include "support/game_folder.h"
#include "ui/controls/button.h"
#include "ui/controls/tab_control.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/community/skill_list_wnd.h"
#include "ui_fixture.h"
#include "writers/bmp_writer.h"

namespace {

constexpr int kFirst = 1, kSecond = 2, kPassive = 3;
constexpr int kRaiseRequest = 67, kUseLevelLeft = 0, kUseLevelRight = 42, kFirstRaiseButton = 198;
constexpr int kNextTab = 175, kReset = 322;

// A tree skill: its cell, highest level, level and prerequisites; type 4 unless passive (0).
PlayerSkillInfo TreeSkill(int id, int position, int maxLevel, int level,
                          std::initializer_list<std::pair<int32_t, int32_t>> needs = {}, uint32_t type = 4) {
    PlayerSkillInfo skill;
    skill.m_isValid = 1;
    skill.m_skillId = id;
    skill.m_skillName = "SKILL_" + std::to_string(id);
    skill.m_treeX = position;
    skill.m_treeY = maxLevel;
    skill.m_treeValue = 1;
    skill.m_level = level;
    skill.m_isUpgradable = 1;
    skill.m_type = type;
    skill.m_needSkills = needs;
    return skill;
}

class SkillListWnd : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        COptions& options = g_clientContext.Options();
        m_kept.Keep(options.m_isSimpleSkillWnd, options.m_bShowSkillDescript) = 0;
        options.m_bShowSkillDescript = 0;
        m_kept.Keep(g_clientContext.PlayerStatus().m_skillPoints) = 0;
        g_clientContext.PlayerStatus().InitSkillValueTables();
        g_uiDrag.beginDragSkill = [this](int source, int id, const std::string&, int level, int slot) {
            m_drags.push_back({source, id, level, slot});
        };
    }
    void TearDown() override {
        CSkillLists& lists = g_clientContext.SkillLists();
        for (auto& page : lists.m_skillTreePages) page.clear();
        lists.m_extraSkills.clear();
        g_clientContext.PlayerStatus().m_skillLevelRises.clear();
        g_clientContext.PlayerStatus().m_skillLevelRiseFlags.clear();
        UITest::TearDown();
    }
    static void Fill(int page, std::initializer_list<PlayerSkillInfo> skills) {
        g_clientContext.SkillLists().m_skillTreePages[page] = skills;
    }
    UINewSkillListWnd* Open(bool listView = false, int points = 0) {
        g_clientContext.Options().m_isSimpleSkillWnd = listView ? 1 : 0;
        g_clientContext.PlayerStatus().m_skillPoints = points;
        auto* wnd = dynamic_cast<UINewSkillListWnd*>(g_windowMgr.MakeWindow(37));
        EXPECT_NE(wnd, nullptr);
        return wnd;
    }
    // A point inside tree cell v of the first visible row on.
    static int CellX(int v) { return 76 + 68 * (v % 7) + 5; }
    static int CellY(int v) { return 44 + 56 * (v / 7) + 5; }
    static void Click(UINewSkillListWnd* wnd, int v) {
        wnd->OnMouseHover(CellX(v), CellY(v));
        wnd->OnLBtnUp(CellX(v), CellY(v));
    }
    std::vector<intptr_t> Raises() const {
        std::vector<intptr_t> ids;
        for (const auto& sent : m_sentModeMsgs)
            if (sent.msg == kRaiseRequest) ids.push_back(sent.val1);
        return ids;
    }
    static int WorkingLevel(const UINewSkillListWnd* wnd, int id) {
        return wnd->FindSkillRecord(id, false).m_level;
    }

    struct Drag {
        int source, id, level, slot;
        bool operator==(const Drag&) const = default;
    };
    std::vector<Drag> m_drags;
};

TEST_F(SkillListWnd, TabsShowTheFilledPagesAndTheOthersWithTheHighestCurrent) {
    LoadBuiltinTexts();
    Fill(0, {TreeSkill(kFirst, 0, 10, 1)});
    Fill(1, {TreeSkill(kSecond, 0, 10, 1)});
    UINewSkillListWnd* wnd = Open();
    EXPECT_EQ(wnd->m_tabControl->m_captions,
              (std::vector<std::string>{GetMsgStr(1378), GetMsgStr(1379), GetMsgStr(1093)}));
    EXPECT_EQ(wnd->m_curTab, 1);
    EXPECT_EQ(wnd->m_tabControl->m_curTab, 1);
    // Tab steps through the tabs and wraps from the others tab to the first.
    for (int expected : {2, 0, 1}) {
        wnd->SendMsg(nullptr, 6, kNextTab, 0, 0, 0);
        EXPECT_EQ(wnd->m_curTab, expected);
    }
    // A new job's pages (message 60) build the tabs again, the others tab still last.
    Fill(2, {TreeSkill(2100, 0, 10, 1)});
    wnd->SendMsg(nullptr, 60, 0, 0, 0, 0);
    EXPECT_EQ(wnd->m_tabControl->m_captions,
              (std::vector<std::string>{GetMsgStr(1378), GetMsgStr(1379), GetMsgStr(1395), GetMsgStr(1093)}));
    EXPECT_EQ(wnd->m_curTab, 2);
    EXPECT_TRUE(wnd->IsOthersTab(3));
    wnd->SendMsg(nullptr, 6, kNextTab, 0, 0, 0);
    wnd->SendMsg(nullptr, 6, kNextTab, 0, 0, 0);
    EXPECT_EQ(wnd->m_curTab, 0);
    // A tab whose working page is empty is refused: the control goes back to the current tab.
    wnd->m_tabControl->SelectTab(1);
    wnd->m_pages[0].clear();
    wnd->m_tabControl->SelectTab(0);
    EXPECT_EQ(wnd->m_curTab, 1);
    EXPECT_EQ(wnd->m_tabControl->m_curTab, 1);
}

TEST_F(SkillListWnd, ScrollingFollowsTheRowsTheViewShows) {
    // The tree's rows come from the largest position: 42 starts a seventh row.
    Fill(0, {TreeSkill(kFirst, 0, 10, 1), TreeSkill(kSecond, 42, 10, 1)});
    UINewSkillListWnd* tree = Open();
    EXPECT_EQ(tree->m_rows, 6);
    EXPECT_EQ(tree->m_scrollable, 1);
    tree->OnWheel(-120);
    EXPECT_EQ(tree->m_firstRow, 1);
    g_windowMgr.DeleteWindow(37);

    std::vector<PlayerSkillInfo> many;
    for (int id = 1; id <= 8; ++id) many.push_back(TreeSkill(id, id - 1, 9, 1));
    const struct {
        int height, rows, skills, afterWheel;
    } cases[] = {{240, 5, 8, 3}, {144, 2, 8, 1}, {240, 5, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        g_clientContext.SkillLists().m_skillTreePages[0].assign(many.begin(), many.begin() + c.skills);
        UINewSkillListWnd* list = Open(true);
        // Sized directly: the resizer keeps the whole tab strip, longer than two rows.
        list->Resize(280, c.height);
        list->SendMsg(nullptr, 23, 0, 0, 0, 0);
        EXPECT_EQ(list->m_rows, c.rows);
        list->OnWheel(-120);
        EXPECT_EQ(list->m_firstRow, c.afterWheel);
        g_windowMgr.DeleteWindow(37);
    }
}

// A click in the tree raises the missing prerequisite levels first, then the skill, while points last.
TEST_F(SkillListWnd, ATreeClickRaisesPrerequisitesFirstWithinThePoints) {
    const struct { int points, first, second, left; } cases[] = {{3, 5, 2, 0}, {2, 5, 1, 0}, {4, 5, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        Fill(0, {TreeSkill(kFirst, 0, 10, 3), TreeSkill(kSecond, 1, 10, 1, {{kFirst, 5}})});
        UINewSkillListWnd* wnd = Open(false, c.points);
        Click(wnd, 1);
        EXPECT_EQ(WorkingLevel(wnd, kFirst), c.first);
        EXPECT_EQ(WorkingLevel(wnd, kSecond), c.second);
        EXPECT_EQ(wnd->m_workingPoints, c.left);
        EXPECT_EQ(wnd->m_pending, 1);
        // The context keeps its levels until the plan is applied.
        EXPECT_EQ(g_clientContext.SkillLists().FindSkill(kFirst)->m_level, 3);
        g_windowMgr.DeleteWindow(37);
    }
}

// Each planned level is one raise request; a reset brings back the context's levels and points.
TEST_F(SkillListWnd, ApplyingSendsOneRequestPerLevelAndResetRestores) {
    for (bool listView : {true, false}) {
        SCOPED_TRACE(listView);
        Fill(0, {TreeSkill(kFirst, 0, 10, 5), TreeSkill(kSecond, 1, 10, 1, {{kFirst, 5}})});
        UINewSkillListWnd* wnd = Open(listView, 4);
        for (int i = 0; i < 2; ++i) {
            if (listView)
                wnd->SendMsg(nullptr, 6, kFirstRaiseButton + 1, 0, 0, 0);
            else
                Click(wnd, 1);
        }
        EXPECT_EQ(WorkingLevel(wnd, kSecond), 3);
        EXPECT_EQ(wnd->m_workingPoints, 2);
        wnd->SendMsg(nullptr, 6, kReset, 0, 0, 0);
        EXPECT_EQ(WorkingLevel(wnd, kSecond), 1);
        EXPECT_EQ(wnd->m_workingPoints, 4);
        EXPECT_EQ(wnd->m_pending, 0);
        for (int i = 0; i < 2; ++i) {
            if (listView)
                wnd->SendMsg(nullptr, 6, kFirstRaiseButton + 1, 0, 0, 0);
            else
                Click(wnd, 1);
        }
        m_sentModeMsgs.clear();
        wnd->ApplyRaises();
        EXPECT_EQ(Raises(), (std::vector<intptr_t>{kSecond, kSecond}));
        EXPECT_EQ(wnd->m_pending, 0);
        g_windowMgr.DeleteWindow(37);
    }
}

TEST_F(SkillListWnd, ListHeightsSnapToWholeRowsUpTo400) {
    Fill(0, {TreeSkill(kFirst, 0, 10, 1)});
    UINewSkillListWnd* wnd = Open(true);
    const std::pair<int, int> heights[] = {{390, 400}, {350, 368}, {369, 400}, {368, 368}, {450, 400}};
    for (const auto& [asked, got] : heights) {
        wnd->SendMsg(nullptr, 14, 3, 280, asked, 0);
        EXPECT_EQ(wnd->m_h, got) << asked;
    }
}

TEST_F(SkillListWnd, UseLevelsStayWithinOneAndTheLevel) {
    Fill(0, {TreeSkill(kFirst, 0, 10, 3)});
    UINewSkillListWnd* wnd = Open();
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    status.SetSkillValue(kFirst, 2);
    const std::pair<int, int> steps[] = {
        {kUseLevelRight, 3}, {kUseLevelRight, 3}, {kUseLevelLeft, 2}, {kUseLevelLeft, 1}, {kUseLevelLeft, 1}};
    for (const auto& [arrow, level] : steps) {
        wnd->SendMsg(nullptr, 6, arrow, 0, 0, 0);
        EXPECT_EQ(status.GetSkillValue(kFirst), level);
    }
}

// Only a learned skill that is used can be dragged, never while raises are planned or in playback;
// it carries its stored use level, or its level when none is stored.
TEST_F(SkillListWnd, DragsCarryTheUseLevelOfUsedSkillsOnly) {
    Fill(0,
         {TreeSkill(kFirst, 0, 10, 3), TreeSkill(kSecond, 1, 10, 0), TreeSkill(kPassive, 2, 10, 4, {}, 0)});
    UINewSkillListWnd* wnd = Open(false, 5);
    for (int v : {0, 1, 2}) wnd->OnLBtnDown(CellX(v), CellY(v));
    g_clientContext.PlayerStatus().SetSkillValue(kFirst, 2);
    wnd->OnLBtnDown(CellX(0), CellY(0));
    EXPECT_EQ(m_drags, (std::vector<Drag>{{8, kFirst, 3, -1}, {8, kFirst, 2, -1}}));
    m_drags.clear();
    m_playback = true;
    wnd->OnLBtnDown(CellX(0), CellY(0));
    m_playback = false;
    Click(wnd, 0);
    wnd->OnLBtnDown(CellX(0), CellY(0));
    EXPECT_TRUE(m_drags.empty());
}

TEST_F(SkillListWnd, CellsLeaveTheirMarginsAndTheListStartsAtX40) {
    Fill(0, {TreeSkill(kFirst, 0, 10, 1)});
    UINewSkillListWnd* wnd = Open();
    const struct {
        int x, y, cell;
    } tree[] = {{76, 20, 0},  {100, 58, 0},   {101, 50, -1},  {100, 59, -1}, {144, 100, 8},
                {75, 50, -1}, {504, 338, 41}, {505, 100, -1}, {300, 379, -1}};
    for (const auto& c : tree) EXPECT_EQ(wnd->GetCellAt(c.x, c.y), c.cell) << c.x << "," << c.y;
    g_windowMgr.DeleteWindow(37);
    wnd = Open(true);
    wnd->SendMsg(nullptr, 14, 3, 280, 240, 0);
    EXPECT_EQ(wnd->GetCellAt(39, 50), -1);
    EXPECT_EQ(wnd->GetCellAt(40, 50), 0);
    EXPECT_EQ(wnd->GetCellAt(40, 66), 1);
    EXPECT_EQ(wnd->GetCellAt(40, 5 * 32 + 34), -1);
}

// The hovered skill's description keeps to the screen, and leaves as the cursor leaves the cells;
// hovering a skill tints the tab of a prerequisite's other page.
TEST_F(SkillListWnd, TheDescriptionFollowsTheHoveredSkillOnTheScreen) {
    Fill(0, {TreeSkill(kFirst, 6, 10, 1)});
    Fill(1, {TreeSkill(kSecond, 41, 10, 1, {{kFirst, 3}})});
    g_clientContext.Options().m_bShowSkillDescript = 1;
    UINewSkillListWnd* wnd = Open();
    wnd->m_x = 100;
    wnd->m_y = 300;
    wnd->OnMouseHover(CellX(41), CellY(41));
    UIWindow* description = g_windowMgr.GetWindow(46);
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(description->m_show);
    const int screenW = g_windowMgr.GetScreenWidth(), screenH = g_windowMgr.GetScreenHeight();
    int x = 100 + CellX(41) + 24, y = 300 + CellY(41);
    if (x + description->m_w > screenW) x -= 48 + description->m_w;
    if (y + description->m_h > screenH) y -= description->m_h;
    EXPECT_EQ(description->m_x, x);
    EXPECT_EQ(description->m_y, std::max(y, 0));
    EXPECT_LE(description->m_x + description->m_w, screenW);
    EXPECT_EQ(wnd->m_tabControl->m_tabColors, (std::vector<int32_t>{0xE1E7FC, -1, -1}));
    wnd->OnMouseHover(CellX(41), 400);
    EXPECT_FALSE(description->m_show);
}

// The apply button as a player meets it: with its pictures in the game folder it has their size, shows
// once a raise is planned, and a click on it asks, and Yes sends one raise request per planned level.
class SkillApplyButton : public SkillListWnd, protected testing_support::GameFolder {
protected:
    static constexpr int kApplyW = 40, kApplyH = 20;
    void SetUp() override {
        SkillListWnd::SetUp();
        for (const char* state : {"", "_a", "_b"})
            PutData(std::string("texture\\유저인터페이스\\btn_apply") + state + ".bmp",
                    WriteBmp24(kApplyW, kApplyH, std::vector<uint32_t>(kApplyW * kApplyH, 0x6080C0)));
        CResourceCache::GetInstance().UnloadAll();
        g_uiMode.runModeFrame = [] {
            if (UIWindow* box = g_windowMgr.m_modalWnd) box->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
            g_windowMgr.ProcessWindows();
            return true;
        };
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        CResourceCache::GetInstance().UnloadAll();
        SkillListWnd::TearDown();
    }
};

TEST_F(SkillApplyButton, APlannedRaiseIsAppliedByAClickOnTheButtonAndYes) {
    Fill(0, {TreeSkill(kFirst, 0, 10, 3)});
    UINewSkillListWnd* wnd = Open(false, 2);
    UIBitmapButton* apply = wnd->m_applyButton;
    EXPECT_EQ(std::make_pair(apply->m_w, apply->m_h), std::make_pair(kApplyW, kApplyH));
    Click(wnd, 0);
    Click(wnd, 0);
    ASSERT_EQ(wnd->m_pending, 1);
    EXPECT_EQ(apply->m_isDisabled, 0);
    const int x = wnd->m_x + apply->m_x + kApplyW / 2, y = wnd->m_y + apply->m_y + kApplyH / 2;
    EXPECT_LE(wnd->m_x + apply->m_x + kApplyW, wnd->m_x + wnd->m_w);
    m_sentModeMsgs.clear();
    Frame(x, y, 1);
    Frame(x, y, 3);
    EXPECT_EQ(Raises(), (std::vector<intptr_t>{kFirst, kFirst}));
    EXPECT_EQ(wnd->m_pending, 0);
}

}  // namespace
