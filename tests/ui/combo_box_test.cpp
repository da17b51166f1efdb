// Combo boxes: the drop-down lists' picks, keys and scroll range, and the self-contained combo
// control's opening, picks and shown text.
#include <gtest/gtest.h>

#include "ui/controls/combo_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui_fixture.h"

namespace {

class ComboBoxTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_parent = TopLevel("parent", 0, 0, 400, 300, 39);  // a window that takes no clicks in playback
    }
    template <class List>
    List* MakeList(int height, int rows) {
        auto* list = new List;
        list->Create(10, 10, 120, height, 1);
        m_parent->AddChild(list);
        for (int i = 0; i < rows; ++i) {
            const std::string text = "item" + std::to_string(i);
            list->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(text.c_str()), 0x0000FF, 0, 0);
        }
        TakeLog();
        return list;
    }
    UIComboBoxDefWnd* MakeCombo() {
        auto* combo = new UIComboBoxDefWnd;
        combo->Create(150, 18);
        combo->Move(20, 20);
        m_parent->AddChild(combo);
        for (const char* text : {"north", "south", "east"}) combo->AddItem(text, 0);
        TakeLog();
        return combo;
    }
    ProbeWnd* m_parent = nullptr;
};

}  // namespace

TEST_F(ComboBoxTest, AReleaseReportsTheRowUnderThePointerAndEnterOnlyAnExistingTarget) {
    auto* list = MakeList<UIComboBox>(80, 3);
    list->OnLBtnDown(5, 20);
    list->OnMouseMove(5, 20);
    EXPECT_EQ(list->m_selected, 1);
    list->OnLBtnUp(5, 70);  // below the last row
    EXPECT_EQ(TakeLog(), "parent:msg39 -1,0");
    list->SendMsg(nullptr, 40, 2, 0, 0, 0);
    list->SendMsg(nullptr, 0, 0, 0, 0, 0);  // target 274 names no window
    EXPECT_EQ(TakeLog(), "");
    TopLevel("target", 300, 0, 50, 50, 41);
    list->SendMsg(nullptr, 83, 41, 0, 0, 0);
    list->SendMsg(nullptr, 0, 0, 0, 0, 0);
    list->OnLBtnUp(5, 3);
    EXPECT_EQ(TakeLog(), "target:msg39 2,0 | target:msg39 0,0");
}

TEST_F(ComboBoxTest, TheArrowKeysKeepTheSelectionInAShortList) {
    auto* list = MakeList<UIComboBoxEx>(40, 5);  // two visible rows
    EXPECT_EQ(list->m_barShown, 1);
    EXPECT_EQ(list->m_vScroll->m_max, 3);
    EXPECT_EQ(list->m_rowColours, (std::vector<uint32_t>(5, 0x0000FF)));
    const struct {
        int msg, value, selected, first;
    } steps[] = {{19, 0, 1, 0}, {19, 0, 2, 1}, {19, 0, 3, 2}, {19, 0, 4, 3}, {19, 0, 4, 3},
                 {18, 0, 3, 3}, {18, 0, 2, 2}, {40, 9, 4, 3}, {40, 0, 0, 0}};
    for (const auto& s : steps) {
        list->SendMsg(nullptr, s.msg, s.value, 0, 0, 0);
        EXPECT_EQ(list->m_selected, s.selected) << s.msg;
        EXPECT_EQ(list->m_firstRow, s.first) << s.msg;
        EXPECT_EQ(list->m_vScroll->GetPos(), s.first);
    }
}

TEST_F(ComboBoxTest, OpeningGrowsTheControlByTheDropHeightAndTellsTheParent) {
    UIComboBoxDefWnd* combo = MakeCombo();
    EXPECT_EQ(combo->GetText(), "(NO SELECT)");
    combo->SendMsg(nullptr, 6, 232, 0, 0, 0);
    EXPECT_EQ(combo->m_open, 1);
    EXPECT_EQ(combo->m_h, 58);
    combo->OnLBtnUp(5, 5);
    EXPECT_EQ(combo->m_open, 0);
    EXPECT_EQ(combo->m_h, 18);
    EXPECT_EQ(TakeLog(), "parent:msg23 0,0 | parent:msg23 0,0");
}

TEST_F(ComboBoxTest, APickShowsTheRowClosesAndReportsButOffTheRowsItChangesNothing) {
    UIComboBoxDefWnd* combo = MakeCombo();
    combo->SendMsg(nullptr, 6, 232, 0, 0, 0);
    TakeLog();
    combo->SendMsg(combo->m_list, 39, -1, 0, 0, 0);  // a release off the rows
    EXPECT_EQ(combo->m_open, 1);
    EXPECT_EQ(combo->GetText(), "(NO SELECT)");
    combo->m_list->OnLBtnUp(5, 17);
    EXPECT_EQ(combo->m_open, 0);
    EXPECT_EQ(combo->GetText(), "south");
    EXPECT_EQ(TakeLog(), "parent:msg23 0,0 | parent:msg39 1,0");
    // During playback a window without the recorded click flag takes no pick.
    m_playback = true;
    combo->SendMsg(combo->m_list, 39, 2, 0, 0, 0);
    EXPECT_EQ(combo->GetText(), "south");
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(ComboBoxTest, SelectingOrShowingARowPastTheEndChangesNothing) {
    UIComboBoxDefWnd* combo = MakeCombo();
    combo->SelectItem(2);
    EXPECT_EQ(combo->GetText(), "east");
    EXPECT_EQ(combo->m_list->m_selected, 2);
    combo->SelectItem(3);
    combo->SendMsg(nullptr, 57, 3, 0, 0, 0);
    combo->SendMsg(nullptr, 57, -1, 0, 0, 0);
    EXPECT_EQ(combo->GetText(), "east");
    EXPECT_EQ(combo->m_list->m_selected, 2);
    combo->SendMsg(nullptr, 57, 0, 0, 0, 0);  // shows without picking
    EXPECT_EQ(combo->GetText(), "north");
    EXPECT_EQ(combo->m_list->m_selected, 2);
    EXPECT_EQ(TakeLog(), "");
    combo->ClearItems();
    combo->SelectItem(0);
    EXPECT_EQ(combo->GetText(), "north");
}
