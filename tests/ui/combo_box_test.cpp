// Combo boxes: the drop-down lists' picks, keys and scroll range, the self-contained combo control's
// opening, picks and shown text, and the pop-up combo control with the shared pop-up window.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "render/dc.h"
#include "ui/controls/button.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/new_combo_box_ctrl.h"
#include "ui/controls/scroll_bar.h"
#include "ui/controls/static_controls.h"
#include "ui/windows/dialogs/combo_box_wnd.h"
#include "ui_fixture.h"

namespace {

// Fixture whose controls hang on one parent that logs the messages reaching it. TakeLog returns
// the log and empties it, so a check sees only what arrived since the previous call.
class ComboBoxTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // At the origin, a control's position in the parent is also its position on the screen.
        // The last argument is the window id, as with the 41 that a later test uses as a target.
        m_parent = TopLevel("parent", 0, 0, 400, 300, 39);  // a window that takes no clicks in playback
    }
    template <class List>
    List* MakeList(int height, int rows) {
        auto* list = new List;
        list->Create(10, 10, 120, height, 1);
        m_parent->AddChild(list);
        for (int i = 0; i < rows; ++i) {
            // Message 31 receives a bare pointer into this string, which is good only until the
            // end of this turn of the loop.
            const std::string text = "item" + std::to_string(i);
            list->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(text.c_str()), 0x0000FF, 0, 0);
        }
        // Discards anything logged while the list was filled, so tests start with an empty log.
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
    // A 100 x 20 control at (30, 40) in the parent, with three items.
    UINewComboBoxCtrl* MakePopupCombo() {
        auto* combo = new UINewComboBoxCtrl;
        combo->Create(100, 20);
        combo->Move(30, 40);
        m_parent->AddChild(combo);
        for (const char* text : {"red", "green", "blue"}) combo->AddItem(text);
        return combo;
    }
    // Looks the window up by id on each call, so the result is null while no pop-up is open. Call
    // it again after a pick or a close instead of keeping the pointer.
    static UIComboBoxWnd* Popup() { return dynamic_cast<UIComboBoxWnd*>(g_windowMgr.GetWindow(26)); }
    ProbeWnd* m_parent = nullptr;
};

}  // namespace

TEST_F(ComboBoxTest, AReleaseReportsTheRowUnderThePointerAndEnterOnlyAnExistingTarget) {
    auto* list = MakeList<UIComboBox>(80, 3);
    // Rows are 16 pixels high, so y 20 falls in row 1. At y 70 the point is still inside the 80
    // pixel list but below the three rows, which end at 48, and the release reports -1.
    list->OnLBtnDown(5, 20);
    list->OnMouseMove(5, 20);
    EXPECT_EQ(list->m_selected, 1);
    list->OnLBtnUp(5, 70);  // below the last row
    EXPECT_EQ(TakeLog(), "parent:msg39 -1,0");
    // Message 40 sets the selection and message 0 acts as Enter, which reports the selected row
    // rather than the one under the pointer.
    list->SendMsg(nullptr, 40, 2, 0, 0, 0);
    list->SendMsg(nullptr, 0, 0, 0, 0, 0);  // target 274 names no window
    EXPECT_EQ(TakeLog(), "");
    TopLevel("target", 300, 0, 50, 50, 41);
    // Message 83 changes the target to window 41. From here both Enter and a release report there
    // and no longer to the parent.
    list->SendMsg(nullptr, 83, 41, 0, 0, 0);
    list->SendMsg(nullptr, 0, 0, 0, 0, 0);
    list->OnLBtnUp(5, 3);
    EXPECT_EQ(TakeLog(), "target:msg39 2,0 | target:msg39 0,0");
}

TEST_F(ComboBoxTest, TheArrowKeysKeepTheSelectionInAShortList) {
    auto* list = MakeList<UIComboBoxEx>(40, 5);  // two visible rows
    EXPECT_EQ(list->m_barShown, 1);
    // 40 / 16 gives two whole rows, so the first visible row ranges from 0 to 5 - 2 = 3.
    EXPECT_EQ(list->m_vScroll->m_max, 3);
    EXPECT_EQ(list->m_rowColours, (std::vector<uint32_t>(5, 0x0000FF)));
    // Message 19 moves down, 18 moves up and 40 selects directly, here clamping 9 to the last row,
    // 4. The list scrolls only as far as the selection needs: going up from 4 to 3 keeps first row
    // 3, because rows 3 and 4 are showing, and going on to 2 pulls it to 2.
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
    // This is the message a button sends on a click, with the drop button's id 232 as its value.
    combo->SendMsg(nullptr, 6, 232, 0, 0, 0);
    EXPECT_EQ(combo->m_open, 1);
    // The closed height of 18 plus a drop height of 40.
    EXPECT_EQ(combo->m_h, 58);
    combo->OnLBtnUp(5, 5);
    EXPECT_EQ(combo->m_open, 0);
    EXPECT_EQ(combo->m_h, 18);
    // Message 23 goes out on both opening and closing, with the same values, so the parent cannot
    // tell the two apart from the message alone.
    EXPECT_EQ(TakeLog(), "parent:msg23 0,0 | parent:msg23 0,0");
}

TEST_F(ComboBoxTest, APickShowsTheRowClosesAndReportsButOffTheRowsItChangesNothing) {
    UIComboBoxDefWnd* combo = MakeCombo();
    combo->SendMsg(nullptr, 6, 232, 0, 0, 0);
    TakeLog();
    combo->SendMsg(combo->m_list, 39, -1, 0, 0, 0);  // a release off the rows
    EXPECT_EQ(combo->m_open, 1);
    EXPECT_EQ(combo->GetText(), "(NO SELECT)");
    // y 17 lies in the second row, index 1. The control closes before it reports, so the parent
    // gets message 23 ahead of the pick.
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
    // With three items, index 3 is the first invalid one. Selecting it, or showing it or -1
    // through message 57, must leave both text and selection alone.
    combo->SelectItem(3);
    combo->SendMsg(nullptr, 57, 3, 0, 0, 0);
    combo->SendMsg(nullptr, 57, -1, 0, 0, 0);
    EXPECT_EQ(combo->GetText(), "east");
    EXPECT_EQ(combo->m_list->m_selected, 2);
    combo->SendMsg(nullptr, 57, 0, 0, 0, 0);  // shows without picking
    EXPECT_EQ(combo->GetText(), "north");
    EXPECT_EQ(combo->m_list->m_selected, 2);
    EXPECT_EQ(TakeLog(), "");
    // Clearing the items keeps the text last shown, and selecting row 0 of the now empty list does
    // not replace it.
    combo->ClearItems();
    combo->SelectItem(0);
    EXPECT_EQ(combo->GetText(), "north");
}

TEST_F(ComboBoxTest, ThePopupComboFillsSizesAndPlacesTheSharedPopupUnderItself) {
    // Moving the parent off the origin makes the placement check catch a pop-up placed in parent
    // coordinates instead of screen coordinates.
    m_parent->Move(5, 6);
    UINewComboBoxCtrl* combo = MakePopupCombo();
    EXPECT_EQ(combo->m_text->GetText(), "(No Select)");
    EXPECT_EQ(combo->m_button->m_id, 232);
    // Set before opening, because the pop-up's list takes over the control's selection when it is
    // filled.
    combo->m_selected = 1;
    combo->SendMsg(combo->m_button, 6, 232, 0, 0, 0);
    UIComboBoxWnd* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(combo->m_open, 1);
    EXPECT_EQ(popup->m_owner, combo);
    EXPECT_EQ(popup->m_list->m_rows, (std::vector<std::string>{"red", "green", "blue"}));
    EXPECT_EQ(popup->m_list->m_selected, 1);
    // The width is the control's, and the height is three rows of 16 pixels.
    EXPECT_EQ(std::make_tuple(popup->m_w, popup->m_h, popup->m_list->m_w, popup->m_list->m_h),
              std::make_tuple(100, 48, 100, 48));
    // x is 5 + 30, and y is 6 + 40 plus the control's height of 20, which puts the pop-up directly
    // below it.
    EXPECT_EQ(std::make_pair(popup->m_x, popup->m_y), std::make_pair(35, 66));
    EXPECT_EQ(popup->m_list->m_transparent, 1);

    // The button again closes it.
    combo->SendMsg(combo->m_button, 6, 232, 0, 0, 0);
    EXPECT_EQ(combo->m_open, 0);
    EXPECT_EQ(Popup(), nullptr);
    // Unlike the self-contained combo, this one tells its parent nothing about opening or closing.
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(ComboBoxTest, APopupPickShowsTheItemAndReportsItButOffTheItemsItOnlyCloses) {
    UINewComboBoxCtrl* combo = MakePopupCombo();
    combo->SendMsg(combo->m_button, 6, 232, 0, 0, 0);
    Popup()->m_list->OnLBtnUp(5, 16 + 3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(combo->m_open, 0);
    EXPECT_EQ(combo->m_selected, 1);
    EXPECT_EQ(combo->m_text->GetText(), "green");
    EXPECT_EQ(TakeLog(), "parent:msg39 1,0");

    combo->SendMsg(combo->m_button, 6, 232, 0, 0, 0);
    // The list normally ends at its last row, so it is made taller to give y 70 a place inside it
    // but below the rows.
    Popup()->m_list->Resize(100, 80);
    Popup()->m_list->OnLBtnUp(5, 70);         // below the last row
    combo->SendMsg(nullptr, 39, 3, 0, 0, 0);  // past the last item
    EXPECT_EQ(combo->m_open, 0);
    EXPECT_EQ(combo->m_selected, 1);
    EXPECT_EQ(combo->m_text->GetText(), "green");
    // A double click reports the current selection as message 124. It is the only entry in the
    // log, so the two picks off the items reported nothing.
    combo->OnLBtnDblClk(5, 5);
    EXPECT_EQ(TakeLog(), "parent:msg124 1,0");
}

TEST_F(ComboBoxTest, ThePopupComboSetsOnlyExistingItemsAndForgetsItsPopupWhenDeleted) {
    UINewComboBoxCtrl* combo = MakePopupCombo();
    combo->SetItemText(3, "violet");
    combo->SetItemText(-1, "violet");
    EXPECT_EQ(combo->m_text->GetText(), "(No Select)");
    // Setting a valid item also shows its text, without any pick.
    combo->SetItemText(2, "cyan");
    EXPECT_EQ(combo->m_items[2], "cyan");
    EXPECT_EQ(combo->m_text->GetText(), "cyan");
    combo->m_selected = 2;
    combo->ClearItems();
    EXPECT_TRUE(combo->m_items.empty());
    EXPECT_EQ(combo->m_selected, 0);

    combo->AddItem("only");
    combo->SendMsg(combo->m_button, 6, 232, 0, 0, 0);
    // The pointer is taken while the control exists, because the pop-up outlives it. Its m_owner
    // must be cleared on deletion, or the later pick would go through a dangling pointer.
    UIComboBoxWnd* popup = Popup();
    m_parent->RemoveChild(combo);  // deletes it
    EXPECT_EQ(popup->m_owner, nullptr);
    popup->m_list->OnLBtnUp(5, 3);  // the pick goes nowhere
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(ComboBoxTest, ThePopupComboDrawsItsFrameUnlessFrameless) {
    UINewComboBoxCtrl* combo = MakePopupCombo();
    combo->m_frameRed = 10;
    combo->m_bgBlue = 20;
    combo->OnDraw();
    // Pixels are stored row by row, 100 to a row. The pointer is read again after the second draw,
    // so this relies on a redraw keeping the same buffer.
    const uint32_t* pixels = combo->m_dc->Pixels();
    // The bottom left corner belongs to the frame, and red 10 gives 0x0A0000. One pixel further in
    // is background, where blue 20 turns white into 0xFFFF14. The mask drops the alpha byte.
    EXPECT_EQ(pixels[19 * 100 + 0] & 0xFFFFFF, 0x0A0000u);
    EXPECT_EQ(pixels[18 * 100 + 1] & 0xFFFFFF, 0xFFFF14u);
    combo->m_frameless = 1;
    combo->OnDraw();
    EXPECT_EQ(pixels[19 * 100 + 0] & 0xFFFFFF, 0xFFFF14u);
}

TEST_F(ComboBoxTest, ThePopupTakesThePickThroughTheWindowManagerAndAPressElsewhereClosesIt) {
    UINewComboBoxCtrl* combo = MakePopupCombo();
    combo->SendMsg(combo->m_button, 6, 232, 0, 0, 0);
    ASSERT_NE(Popup(), nullptr);
    // The pop-up starts at y 60, the control's 40 plus its height of 20, so this point is 3 pixels
    // into row 2. The pick needs the press and then the release in a second frame.
    Frame(40, 60 + 2 * 16 + 3, 1);  // the third row of the pop-up under the control
    Frame(40, 60 + 2 * 16 + 3, 3);
    EXPECT_EQ(combo->m_text->GetText(), "blue");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(TakeLog(), "parent:msg39 2,0");

    combo->SendMsg(combo->m_button, 6, 232, 0, 0, 0);
    // This point is inside the parent but outside both the control and the pop-up. The press alone
    // closes the pop-up and keeps the earlier pick.
    Frame(300, 250, 1);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(combo->m_text->GetText(), "blue");
}
