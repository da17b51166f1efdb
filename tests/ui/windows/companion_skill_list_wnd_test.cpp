// The companion skill lists: the refill with its use-level repair, the row buttons, the use-level
// arrows, the bottom-edge resize, the one-second blink and the level-up it guards, use, drags and
// the description menu.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "skill_test_support.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_fixture.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/companion_skill_list_wnd.h"

namespace companion_skill_list_wnd_test {
namespace {

using testing_support::SentModeMsg;

// 8001 and 8003 are used at a chosen level, 8002 is passive.
constexpr int kBolt = 8001, kHide = 8002, kHeal = 8003, kMercSlash = 8201;
constexpr int kRaiseRequest = 67, kUseRequest = 113;

PlayerSkillInfo Skill(int id, int level, int upgradable = 1, uint32_t type = 4, uint32_t sp = 10) {
    return ListedSkill(id, "SK_" + std::to_string(id), level, upgradable, type, sp);
}

class CompanionSkillListWnd : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        ASSERT_TRUE(m_scripts.ok());
        g_clientContext.PlayerStatus().InitSkillValueTables();
        CCompanions& companions = g_clientContext.Companions();
        m_kept.Keep(companions.m_homunSkillPoints, companions.m_mercSkillPoints) = 1;
        companions.m_mercSkillPoints = 1;
        m_kept.Keep(UISkillListWnd::s_shared) = {};
        g_uiDrag.beginDragSkill = [this](int kind, int id, const std::string&, int level, int slot) {
            m_drags.push_back({kind, id, level, slot});
        };
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        g_clientContext.SkillLists().m_homunSkills.clear();
        g_clientContext.SkillLists().m_mercSkills.clear();
        UITest::TearDown();
    }
    static UISkillListWnd* Open(int id = window_ids::kHomunSkillListWnd) {
        return dynamic_cast<UISkillListWnd*>(g_windowMgr.MakeWindow(id));
    }
    static int X(const UIWindow* button) { return button->m_x; }
    std::vector<SentModeMsg> Sent(int msg) const {
        std::vector<SentModeMsg> sent;
        for (const SentModeMsg& m : m_sentModeMsgs)
            if (m.msg == msg) sent.push_back(m);
        return sent;
    }

    struct Drag {
        int kind, id, level, slot;
        bool operator==(const Drag&) const = default;
    };
    std::vector<Drag> m_drags;
    SkillScriptHost m_scripts{
        "function IsLevelUseSkill(id) return id == 8001 or id == 8003 or id == 8201 end\n"};
};

// Rows past the visible ones, rows without a skill, skills that cannot rise or are not used by level
// keep their buttons out of the window; without points no level-up button shows.
TEST_F(CompanionSkillListWnd, RowButtonsStandAwayWhereTheyServeNoSkill) {
    g_clientContext.SkillLists().m_homunSkills = {Skill(kBolt, 2), Skill(kHide, 1, 0, 0), Skill(kHeal, 3)};
    UISkillListWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    ASSERT_EQ(wnd->m_rowCount, 2);
    const int levelUpX[7] = {78, -200, -200, -200, -200, -200, -200};
    const int arrowX[7] = {112, -200, -200, -200, -200, -200, -200};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(X(wnd->m_levelUpButtons[k]), levelUpX[k]);
        EXPECT_EQ(wnd->m_levelUpButtons[k]->m_y, (k == 0 ? 21 : 17) + 32 * k);
        EXPECT_EQ(X(wnd->m_levelDownButtons[k]), arrowX[k]);
        EXPECT_EQ(X(wnd->m_levelUpUseButtons[k]), arrowX[k] == 112 ? 192 : -200);
        EXPECT_EQ(wnd->m_levelUpUseButtons[k]->m_y, 34 + 32 * k);
    }
    // Scrolled down a row, the second visible row serves the third skill.
    wnd->SendMsg(nullptr, 7, 1, 0, 0, 0);
    EXPECT_EQ(X(wnd->m_levelUpButtons[1]), 78);
    EXPECT_EQ(X(wnd->m_levelDownButtons[1]), 112);
    g_clientContext.Companions().m_homunSkillPoints = 0;
    wnd->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    for (UIBitmapButton* button : wnd->m_levelUpButtons) EXPECT_EQ(X(button), -200);
}

// The refill lists learned or learnable skills only and brings a stored use level outside 1 to the
// level back to the level; the arrows then keep it there, for each kind's own store.
TEST_F(CompanionSkillListWnd, UseLevelsAreRepairedAndTheArrowsHoldThemWithinOneAndTheLevel) {
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    status.SetHomunSkillValue(kBolt, 9);
    status.SetHomunSkillValue(kHeal, 2);
    g_clientContext.SkillLists().m_homunSkills = {Skill(kBolt, 3), Skill(kHide, 0, 0), Skill(kHeal, 4)};
    UISkillListWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    ASSERT_EQ(wnd->m_skillList.size(), 2u);
    EXPECT_EQ(status.GetHomunSkillValue(kBolt), 3);
    EXPECT_EQ(status.GetHomunSkillValue(kHeal), 2);
    const std::pair<int, int> steps[] = {{219, 3}, {212, 2}, {212, 1}, {212, 1}, {219, 2}};
    for (const auto& [button, level] : steps) {
        wnd->SendMsg(nullptr, kMsgCommand, button, 0, 0, 0);
        EXPECT_EQ(status.GetHomunSkillValue(kBolt), level) << button;
    }

    status.SetMercenarySkillValue(kMercSlash, 0);
    g_clientContext.SkillLists().m_mercSkills = {Skill(kMercSlash, 2)};
    UISkillListWnd* merc = Open(window_ids::kMerSkillListWnd);
    ASSERT_NE(merc, nullptr);
    EXPECT_EQ(status.GetMercenarySkillValue(kMercSlash), 2);
    merc->SendMsg(nullptr, kMsgCommand, 219, 0, 0, 0);
    EXPECT_EQ(status.GetMercenarySkillValue(kMercSlash), 2);
    EXPECT_EQ(status.GetHomunSkillValue(kBolt), 2);
}

TEST_F(CompanionSkillListWnd, TheBottomEdgeResizesInWholeRows) {
    g_clientContext.SkillLists().m_homunSkills = {Skill(kBolt, 2)};
    UISkillListWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    const struct {
        int edge, w, h, gotW, gotH, rows;
    } cases[] = {{3, 300, 500, 280, 280, 7},
                 {3, 0, 0, 248, 120, 2},
                 {3, 1000, 183, 312, 152, 3},
                 {7, 280, 280, 312, 152, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h);
        wnd->SendMsg(nullptr, 14, c.edge, c.w, c.h, 0);
        EXPECT_EQ(std::pair(wnd->m_w, wnd->m_h), std::pair(c.gotW, c.gotH));
        EXPECT_EQ(wnd->m_rowCount, c.rows);
        EXPECT_EQ(std::pair(wnd->m_useButton->m_x, wnd->m_useButton->m_y),
                  std::pair(c.gotW - 107, c.gotH - 24));
        EXPECT_EQ(wnd->m_scrollBar->m_h, c.gotH - 38);
    }
}

// The first fill only starts the clock; a later change of the count blinks until a message or a
// hover comes more than 1000 ms after it, or the clock goes back.
TEST_F(CompanionSkillListWnd, TheTitleBlinksForASecondAfterTheCountChanges) {
    g_clientContext.SkillLists().m_homunSkills = {Skill(kBolt, 2)};
    UISkillListWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(UISkillListWnd::s_shared.blinking);
    g_clientContext.SkillLists().m_homunSkills.push_back(Skill(kHeal, 1));
    m_now = 50000;
    wnd->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    EXPECT_TRUE(UISkillListWnd::s_shared.blinking);
    m_now = 51000;
    wnd->OnMouseHover(50, 50);
    wnd->SendMsg(nullptr, 60, 0, 0, 0, 0);
    EXPECT_TRUE(UISkillListWnd::s_shared.blinking);
    m_now = 51001;
    wnd->OnMouseHover(50, 50);
    EXPECT_FALSE(UISkillListWnd::s_shared.blinking);
    // The same count again: no blink.
    wnd->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    EXPECT_FALSE(UISkillListWnd::s_shared.blinking);
    g_clientContext.SkillLists().m_homunSkills.pop_back();
    wnd->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    ASSERT_TRUE(UISkillListWnd::s_shared.blinking);
    m_now = 40000;
    wnd->SendMsg(nullptr, 60, 0, 0, 0, 0);
    EXPECT_FALSE(UISkillListWnd::s_shared.blinking);
}

// A level-up asks only with points; while the title blinks only the skill that started it may ask
// again, so a row that moved under the cursor is not raised by mistake.
TEST_F(CompanionSkillListWnd, LevelUpsNeedPointsAndDuringTheBlinkTheSameSkill) {
    g_clientContext.SkillLists().m_homunSkills = {Skill(kBolt, 1), Skill(kHeal, 1)};
    UISkillListWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    wnd->SendMsg(nullptr, kMsgCommand, 198, 0, 0, 0);
    UISkillListWnd::s_shared.blinking = true;
    UISkillListWnd::s_shared.blinkStart = m_now;
    wnd->SendMsg(nullptr, kMsgCommand, 199, 0, 0, 0);
    wnd->SendMsg(nullptr, kMsgCommand, 198, 0, 0, 0);
    UISkillListWnd::s_shared.blinking = false;
    wnd->SendMsg(nullptr, kMsgCommand, 199, 0, 0, 0);
    g_clientContext.Companions().m_homunSkillPoints = 0;
    wnd->SendMsg(nullptr, kMsgCommand, 198, 0, 0, 0);
    std::vector<intptr_t> raised;
    for (const SentModeMsg& m : Sent(kRaiseRequest)) raised.push_back(m.val1);
    EXPECT_EQ(raised, (std::vector<intptr_t>{kBolt, kBolt, kHeal}));
}

// Use goes out with the kind's use level for a learned skill with an SP cost; the icon drags a used
// skill with kind 8; the menu opens the selected skill's description.
TEST_F(CompanionSkillListWnd, UseDragAndTheDescriptionMenu) {
    g_clientContext.SkillLists().m_homunSkills = {Skill(kBolt, 3), Skill(kHide, 2, 0, 0, 0), Skill(kHeal, 0)};
    g_clientContext.PlayerStatus().SetHomunSkillValue(kBolt, 2);
    UISkillListWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    for (int row = 0; row < 2; ++row) {
        wnd->OnLBtnDown(50, 17 + 32 * row + 5);
        EXPECT_EQ(wnd->m_selectedIndex, row);
        wnd->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
        wnd->OnLBtnDblClk(150, 17 + 32 * row + 5);
    }
    wnd->OnLBtnDown(150, 17 + 5);  // beside the icon: selects without a drag
    EXPECT_EQ(m_drags, (std::vector<Drag>{{8, kBolt, 2, -1}}));
    const std::vector<SentModeMsg> used = Sent(kUseRequest);
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[0].val2, 2);

    wnd->OnRBtnDown(150, 17 + 32 + 5);
    wnd->OnRBtnUp(150, 17 + 32 + 5);
    ASSERT_NE(g_windowMgr.GetWindow(window_ids::kMenuWnd), nullptr);
    ASSERT_EQ(wnd->m_menuEntries.size(), 1u);
    wnd->SendMsg(nullptr, kCtlImageMenuPick, 0, 0, 0, 0);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kSkillDescribeWnd), nullptr);
    // Off the rows nothing is selected and no menu opens.
    g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    wnd->OnRBtnDown(150, 17 + 64 + 5);
    wnd->OnRBtnUp(150, 17 + 64 + 5);
    EXPECT_EQ(wnd->m_selectedIndex, -1);
    EXPECT_TRUE(wnd->m_menuEntries.empty());
}

}  // namespace
}  // namespace companion_skill_list_wnd_test
