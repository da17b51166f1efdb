// The basic information window (0): its saved layout, level limits, experience percentage, the
// points colour, the view corner and the commands that open and close the main windows.
#include "ui/windows/status/basic_info_wnd.h"

#include "context/client_context.h"
#include "context/player_status.h"
#include "core/msg_string_table.h"
#include "platform/dialog.h"
#include "ui/controls/bar_graph.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_fixture.h"

namespace basic_info_wnd_test {
namespace {

// Tests the basic information window by changing what it reads, the player status and the saved
// layout record, and then checking where its parts stand. The panel has two heights, 134 in full
// and 55 when compact, and several tests turn on which one applies. Level limits, percentages and
// colours come from static functions and are checked directly, while commands are sent as messages
// and judged by which windows are open afterwards.
class BasicInfoWnd : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        // Handed to m_kept before any test writes into this status, which the whole client shares.
        m_kept.Keep(g_clientContext.PlayerStatus());
        m_wnd = static_cast<UIBasicInfoWnd*>(g_windowMgr.MakeWindow(0));
        ASSERT_NE(m_wnd, nullptr);
    }
    // Writes into the manager's own record and passes its address, the way a saved layout reaches
    // the window. The record's kind is kept, so a test gives only the position and size.
    void ApplyLayout(WndInfo layout) {
        WndInfo* record = g_windowMgr.m_rectInfo.Find("BASICINFOWNDINFO");
        layout.kind = record->kind;
        *record = layout;
        m_wnd->SendMsg(nullptr, kMsgApplyLayout, reinterpret_cast<intptr_t>(record), 0, 0, 0);
    }
    CPlayerStatus& Status() { return g_clientContext.PlayerStatus(); }

    UIBasicInfoWnd* m_wnd = nullptr;
};

// A layout is valid only with width 220 and a known height. A width of 221 or a height of 100
// discards the position too, and the full panel appears at 0, 0.
TEST_F(BasicInfoWnd, AnInvalidSavedLayoutShowsTheFullPanelAtTheTopLeft) {
    const struct {
        WndInfo given;
        int x, y, h;
    } cases[] = {
        {{30, 40, 221, 55}, 0, 0, 134}, {{30, 40, 220, 100}, 0, 0, 134}, {{30, 40, 220, 55}, 30, 40, 55}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.w * 1000 + c.given.h);
        ApplyLayout(c.given);
        EXPECT_EQ(std::tuple(m_wnd->m_x, m_wnd->m_y, m_wnd->m_w, m_wnd->m_h), std::tuple(c.x, c.y, 220, c.h));
    }
    // The last case left the panel compact, so the stored height must be 55.
    m_wnd->StoreInfo();
    EXPECT_EQ(g_windowMgr.m_rectInfo.Find("BASICINFOWNDINFO")->h, 55);
}

// Covers one or more jobs from each group of limits: base 99, 160 or 175, and job 10, 50, 60, 70
// or 99. The two limits are independent, as jobs 7 and 23 share base 99 but differ in the job
// level.
TEST_F(BasicInfoWnd, LevelLimitsGoByTheJobGroup) {
    const struct {
        int job, base, jobLevel;
    } cases[] = {{7, 99, 50},    {4060, 175, 60}, {23, 99, 99}, {4190, 160, 50}, {4212, 160, 50},
                 {4010, 99, 70}, {24, 99, 70},    {0, 99, 10},  {4001, 99, 10},  {4023, 99, 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(UIBasicInfoWnd::HighestBaseLevel(c.job), c.base) << c.job;
        EXPECT_EQ(UIBasicInfoWnd::HighestJobLevel(c.job), c.jobLevel) << c.job;
    }
}

// Below the level limit the result stays between 0 and 99.9, even when the next level's amount is
// 0 or negative; at the limit it is 100 whatever the experience. Tenths are cut, not rounded: 79
// of 80 is 98.75 and gives 98.7.
TEST_F(BasicInfoWnd, TheExperiencePercentageNeverDividesByZero) {
    const struct {
        int32_t exp, next;
        bool atLimit;
        float percent;
    } cases[] = {{999, 0, false, 99.9f},        {0, 0, false, 0.0f},    {-40, 80, false, 0.0f},
                 {40, 80, false, 50.0f},        {79, 80, false, 98.7f}, {5, 80, true, 100.0f},
                 {2147483647, -1, false, 99.9f}};
    for (const auto& c : cases) {
        // Both values are compared as text with one decimal, so tiny float differences don't
        // matter.
        char text[16];
        std::snprintf(text, sizeof text, "%.1f",
                      double(UIBasicInfoWnd::ExperiencePercent(c.exp, c.next, c.atLimit)));
        char want[16];
        std::snprintf(want, sizeof want, "%.1f", double(c.percent));
        EXPECT_STREQ(text, want) << c.exp << " of " << c.next;
    }
}

// Exactly a quarter is not yet red: 25 of 100 keeps colour 0, while 24 turns red.
TEST_F(BasicInfoWnd, PointsTurnRedBelowAQuarter) {
    EXPECT_EQ(UIBasicInfoWnd::PointsColour(24, 100), 255u);
    EXPECT_EQ(UIBasicInfoWnd::PointsColour(25, 100), 0u);
    EXPECT_EQ(UIBasicInfoWnd::PointsColour(0, 7), 255u);
}

// An ordinary job loses the base bar at 99, an advanced job keeps it; the job bar goes at the job limit.
TEST_F(BasicInfoWnd, TheExperienceBarsLeaveAtTheLevelLimits) {
    const struct {
        int job, base, jobLevel;
        bool baseBar, jobBar;
    } cases[] = {{7, 99, 49, false, true}, {4060, 99, 60, true, false}, {23, 50, 98, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.job);
        Status().SetJob(c.job);
        Status().m_baseLevel = c.base;
        Status().m_jobLevel = c.jobLevel;
        m_wnd->ApplyHeight(134);
        // A bar that leaves is not hidden but moved to x = -200, outside the panel, so its
        // position is what tells.
        EXPECT_EQ(std::pair(m_wnd->m_baseExpBar->m_x, m_wnd->m_baseExpBar->m_y),
                  c.baseBar ? std::pair(85, 89) : std::pair(-200, 78));
        EXPECT_EQ(std::pair(m_wnd->m_jobExpBar->m_x, m_wnd->m_jobExpBar->m_y),
                  c.jobBar ? std::pair(85, 101) : std::pair(-200, 88));
    }
    Status().SetJob(7);
    Status().m_baseLevel = 99;
    Status().m_baseExp = 10;
    // Job 7 is at its base limit of 99, so the 10 experience points don't count.
    EXPECT_EQ(UIBasicInfoWnd::PlayerExperiencePercent(), 100.0f);
    m_wnd->ApplyHeight(55);
    EXPECT_EQ(std::pair(m_wnd->m_hpBar->m_x, m_wnd->m_nameText->m_x), std::pair(-100, 17));
    m_wnd->ApplyHeight(70);  // no such height
    EXPECT_EQ(m_wnd->m_h, 55);
}

// The corner covers x from 208 and y from 38 to 49. The first two clicks hit its opposite ends,
// and the other three miss by one pixel to the left, above and below.
TEST_F(BasicInfoWnd, TheViewCornerFlipsTheButtonsOnlyInTheCompactHeight) {
    ApplyLayout({0, 0, 220, 55});
    const struct {
        int x, y;
        bool flips = true;
    } clicks[] = {{208, 38}, {219, 49}, {207, 40, false}, {210, 37, false}, {210, 50, false}};
    bool shown = false;
    for (const auto& c : clicks) {
        m_wnd->OnLBtnDown(c.x, c.y);
        if (c.flips) shown = !shown;
        EXPECT_EQ(m_wnd->m_buttonsShown, shown) << c.x << "," << c.y;
    }
    ApplyLayout({0, 0, 220, 134});
    m_wnd->OnLBtnDown(215, 120);
    EXPECT_EQ(m_wnd->m_buttonsShown, shown);
    // The title bar's double click folds the panel.
    m_wnd->OnLBtnDblClk(50, 5);
    EXPECT_EQ(m_wnd->m_h, 55);
    // The same command opens the panel again when it is compact.
    m_wnd->SendMsg(nullptr, kMsgCommand, kIdMinimiseButton, 0, 0, 0);
    EXPECT_EQ(m_wnd->m_h, 134);
}

// The second press must close what the first opened. Commands 151 and 154 share window 10, so the
// window has to be closed again before the next case.
TEST_F(BasicInfoWnd, CommandsToggleTheirWindows) {
    const struct {
        int command, id;
    } cases[] = {{151, 10}, {154, 10}, {153, 8}, {155, 37}, {229, 57}, {152, 155}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        m_wnd->SendMsg(nullptr, kMsgCommand, c.command, 0, 0, 0);
        EXPECT_NE(g_windowMgr.GetWindow(c.id), nullptr);
        m_wnd->SendMsg(nullptr, kMsgCommand, c.command, 0, 0, 0);
        EXPECT_EQ(g_windowMgr.GetWindow(c.id), nullptr);
    }
}

TEST_F(BasicInfoWnd, TheChatRoomFormWaitsForAClosedShopAndAClosedRoom) {
    std::vector<platform::MessageBoxRequest> boxes;
    // Boxes about resources are left out, so the count below covers only the refusal itself.
    platform::SetMessageBoxHook([&boxes](const platform::MessageBoxRequest& request) {
        if (request.text.rfind("ResourceError", 0) != 0) boxes.push_back(request);
        return platform::BoxAnswer::Ok;
    });
    // A plain window with the id 45 is enough to stand for an open shop; id 28 does the same for a
    // chat room further down.
    TopLevel("own shop", 0, 0, 10, 10, 45);
    m_wnd->SendMsg(nullptr, kMsgCommand, 173, 0, 0, 0);
    // Removed before the ASSERT, which may leave the test early: the hook refers to the local list
    // of boxes.
    platform::SetMessageBoxHook(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, GetMsgStr(587));
    EXPECT_EQ(g_windowMgr.GetWindow(27), nullptr);
    g_windowMgr.DeleteWindow(45);
    TopLevel("room", 0, 0, 10, 10, 28);
    m_wnd->SendMsg(nullptr, kMsgCommand, 173, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(27), nullptr);
    g_windowMgr.DeleteWindow(28);
    m_wnd->SendMsg(nullptr, kMsgCommand, 173, 0, 0, 0);
    EXPECT_NE(g_windowMgr.GetWindow(27), nullptr);
}

// Window 11 is not opened here but must be absent as well. The panel itself stays open and folds
// to 55.
TEST_F(BasicInfoWnd, HidingTheInterfaceClosesTheMainWindowsAndFolds) {
    ApplyLayout({0, 0, 220, 134});
    for (int id : {8, 10, 13, 37}) g_windowMgr.MakeWindow(id);
    m_wnd->SendMsg(nullptr, kMsgCommand, 181, 0, 0, 0);
    for (int id : {8, 10, 11, 13, 37}) EXPECT_EQ(g_windowMgr.GetWindow(id), nullptr) << id;
    EXPECT_EQ(m_wnd->m_h, 55);
}

}  // namespace
}  // namespace basic_info_wnd_test
