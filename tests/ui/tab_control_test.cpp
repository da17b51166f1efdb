// The tab control: lengths and hit tests along the strip, equal lengths, presses and drag reports,
// the in-place rename and its refusal, and removing tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/tab_control.h"
#include "ui_fixture.h"

namespace {

// Records what the control reports: message, first value, third value and a caption text.
class TabsParent : public UIWindow {
public:
    int SendMsg(UIWindow*, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t) override {
        if (msg == kCtlDrawStarting && v1 == 0) return 0;  // every drawing starts with it
        m_reports.push_back({msg, int(msg == kCtlDrawStarting ? v2 : v1), int(v3)});
        if (msg == kCtlDrawStarting) m_caption = reinterpret_cast<const char*>(v1);
        return 0;
    }
    std::vector<std::vector<int>> m_reports;
    std::string m_caption;
};

class TabControlTest : public UITest {
protected:
    UITabControl* MakeTabs(int style, bool equal, std::vector<std::string> captions, int parentWidth = 400) {
        m_parent = new TabsParent;
        m_parent->Create(parentWidth, 100);
        g_windowMgr.AddWindow(m_parent);
        auto* tabs = new UITabControl;
        tabs->Setup(style, 19, 10, equal, false, true, 0, 0, 0, 0, 0, 0);
        tabs->Move(0, 0);
        m_parent->AddChild(tabs);
        for (const std::string& caption : captions) tabs->AddTab(caption);
        return tabs;
    }
    TabsParent* m_parent = nullptr;
};

}  // namespace

TEST_F(TabControlTest, TabsOverlapByAPixelAndAreHitByTheirFullLengths) {
    UITabControl* tabs = MakeTabs(1, false, {"a", "b", "c"});
    EXPECT_EQ(tabs->m_curFill, 0xFFFFFFu);  // 0 given: white fills, grey frames
    EXPECT_EQ(tabs->m_curFrame, 0xC3C3C3u);
    tabs->m_lengths = {40, 50, 60};
    tabs->Layout();
    EXPECT_EQ(tabs->GetWidth(), 148);
    EXPECT_EQ(tabs->GetHeight(), 20);
    EXPECT_EQ(tabs->GetTabOffset(2), 88);
    EXPECT_EQ(tabs->GetTabOffset(-1), 0);
    EXPECT_EQ(tabs->GetTabAt(89, 5), 1);
    EXPECT_EQ(tabs->GetTabAt(39, 5), 0);
    EXPECT_EQ(tabs->GetTabAt(150, 5), -1);

    UITabControl* upright = MakeTabs(0, false, {"a", "b"});
    upright->m_lengths = {40, 50};
    upright->Layout();
    EXPECT_EQ(upright->GetWidth(), 20);
    EXPECT_EQ(upright->GetHeight(), 89);
    EXPECT_EQ(upright->GetTabAt(100, 45), 1);  // along y
}

TEST_F(TabControlTest, WithEqualLengthsALongerCaptionLengthensEveryTab) {
    UITabControl* tabs = MakeTabs(1, true, {"ab", "cd"});
    const int before = tabs->m_lengths[0];
    EXPECT_EQ(tabs->m_lengths[1], before);
    tabs->AddTab("a much longer caption");
    EXPECT_GT(tabs->m_lengths[0], before);
    EXPECT_EQ(tabs->m_lengths, std::vector<int32_t>(3, tabs->m_lengths[2]));
    EXPECT_EQ(tabs->m_curTab, 0);
}

TEST_F(TabControlTest, PressesSelectAndReportEvenTheCurrentTabAndDragsReportInSteps) {
    UITabControl* tabs = MakeTabs(1, false, {"one", "two", "three"});
    const int second = tabs->GetTabOffset(1) + 3;
    tabs->OnLBtnDown(second, 5);
    tabs->OnLBtnDown(second, 5);
    tabs->OnLBtnDown(tabs->GetWidth() + 20, 5);  // past every tab: nothing
    EXPECT_EQ(tabs->m_curTab, 1);
    EXPECT_EQ(m_parent->m_reports, (std::vector<std::vector<int>>{{22, 1, 0}, {22, 1, 0}}));
    m_parent->m_reports.clear();
    for (auto [x, y] : {std::pair{30, 10}, {28, 8}, {26, 10}, {40, 40}, {18, 40}}) tabs->OnMouseMove(x, y);
    // The first move reports; then only a move more than 5 pixels left of or above the last report.
    EXPECT_EQ(m_parent->m_reports, (std::vector<std::vector<int>>{{117, 1, 0}, {117, 1, 0}}));
    tabs->OnLBtnUp(0, 0);
    tabs->OnMouseMove(0, 0);
    EXPECT_EQ(m_parent->m_reports.size(), 2u);
}

TEST_F(TabControlTest, RenamingKeepsTheCaptionWhenTheTabsWouldNotFit) {
    UITabControl* tabs = MakeTabs(1, true, {"General", "Party"}, 300);
    tabs->OnLBtnDblClk(5, 5);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), tabs->m_edit);
    EXPECT_EQ(std::string(tabs->m_edit->GetText()), "General");
    EXPECT_EQ(tabs->m_edit->GetX(), 2);

    tabs->m_edit->SetText("A caption far too wide for two tabs in this window");
    {
        const testing_support::LogCapture refusal({platform::log::Category::Ui});
        tabs->SendMsg(tabs->m_edit, kMsgEnter, 0, 0, 0, 0);
        EXPECT_EQ(refusal.Count("] NO MSG"), 1u);  // the player is told, from a message table not loaded
    }
    EXPECT_EQ(tabs->m_captions[0], "General");
    EXPECT_EQ(tabs->m_edit->GetX(), -100);  // the edit is parked again

    tabs->OnLBtnDblClk(5, 5);
    const int formerWidth = tabs->GetWidth();
    tabs->m_edit->SetText("G");
    tabs->SendMsg(tabs->m_edit, kMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(tabs->m_captions[0], "G");
    EXPECT_EQ(m_parent->m_caption, "G");
    EXPECT_EQ(m_parent->m_reports.back(), (std::vector<int>{116, 0, formerWidth}));  // the strip narrowed

    tabs->OnLBtnDblClk(5, 5);
    tabs->m_edit->SetText("Gone");
    tabs->SendMsg(tabs->m_edit, kMsgEnter, 1, 0, 0, 0);  // value 1 only cancels
    EXPECT_EQ(tabs->m_captions[0], "G");
    tabs->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);  // Enter from elsewhere goes up
    EXPECT_EQ(m_parent->m_reports.back(), (std::vector<int>{0, 0, 0}));
}

TEST_F(TabControlTest, RemovingTheLastTabLeavesAOnePixelStrip) {
    UITabControl* tabs = MakeTabs(3, false, {"one", "two"});
    tabs->SelectTab(1);
    tabs->RemoveTab(5);
    EXPECT_EQ(tabs->GetTabCount(), 2);
    EXPECT_EQ(tabs->m_curTab, 1);
    tabs->RemoveTab(0);
    tabs->RemoveTab(0);
    EXPECT_EQ(tabs->GetTabCount(), 0);
    EXPECT_EQ(tabs->m_curTab, 0);
    EXPECT_EQ(tabs->GetWidth(), 1);
    EXPECT_EQ(tabs->GetTabAt(0, 0), -1);
    tabs->OnDraw();  // draws nothing, reads no tab
}
