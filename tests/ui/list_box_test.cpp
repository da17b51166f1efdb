// List boxes: the scroll range, scrolling and selection by message, key, mouse and wheel, the texts
// copied and saved, the running colours, and the navigation list's marks.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "render/dc.h"
#include "ui/controls/list_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui_fixture.h"

namespace {

// The tests build a list box on a probe parent, drive it by messages or by direct calls to its
// handlers, and then read its fields, its pixels and the parent's log. MakeBox empties the log
// last, so a later TakeLog shows only what the test itself caused. With 10 visible rows the first
// row can go up to rows plus reserved rows minus 10, which most of the expected numbers follow.
// Each call of MakeBox makes a new parent and points m_parent at it.
class ListBoxTest : public UITest {
protected:
    // A 200 x 160 box at (10, 20): 10 visible rows of 16 pixels.
    template <class Box = UIListBox>
    Box* MakeBox(int rows, int transparent = 0) {
        m_parent = TopLevel("parent", 0, 0, 400, 300);
        auto* box = new Box;
        box->Create(10, 20, 200, 160, transparent);
        box->m_id = 300;
        m_parent->AddChild(box);
        for (int i = 0; i < rows; ++i) box->AddItem("row" + std::to_string(i));
        TakeLog();
        return box;
    }
    // Pixels of the exact colour (0xRRGGBB) in the box's line k.
    static int CountInLine(const UIWindow& box, int line, uint32_t rgb) {
        int count = 0;
        // Line k covers y from 16k to 16k + 15. The last 13 columns, where the vertical bar sits,
        // are left out, and the mask drops the top byte so that only the colour is compared.
        for (int y = line * 16; y < line * 16 + 16; ++y)
            for (int x = 0; x < box.m_w - 13; ++x)
                count += (box.m_dc->Pixels()[y * box.m_w + x] & 0xFFFFFF) == rgb;
        return count;
    }
    ProbeWnd* m_parent = nullptr;
};

}  // namespace

TEST_F(ListBoxTest, TheBarComesIntoUseOnlyWhenTheRowsDoNotFit) {
    UIListBox* box = MakeBox(10);
    EXPECT_EQ(box->m_barShown, 0);
    EXPECT_EQ(box->m_vScroll->m_max, 0);
    // With a range of 0 the wheel has nowhere to go, so the first row must stay 0.
    box->OnWheel(-120);
    EXPECT_EQ(box->m_firstRow, 0);
    box->AddItem("row10");
    EXPECT_EQ(box->m_barShown, 1);
    EXPECT_EQ(box->m_vScroll->m_max, 1);
    EXPECT_EQ(box->m_vScroll->m_total, 11);
    EXPECT_EQ(box->m_vScroll->m_visible, 10);
    box->m_reservedRows = 2;
    // The field is set directly, so the bar has to be told: 11 rows + 2 reserved - 10 visible = 3.
    box->UpdateScrollBar();
    EXPECT_EQ(box->m_vScroll->m_max, 3);
    box->OnWheel(-120);  // toward the user: three rows down
    EXPECT_EQ(box->m_firstRow, 3);
    EXPECT_EQ(box->m_vScroll->GetPos(), 3);
    box->OnWheel(120);
    EXPECT_EQ(box->m_firstRow, 0);
    // The bars sit at the right and bottom edges.
    EXPECT_EQ(box->m_vScroll->m_x, 187);
    // Both bars are 13 thick: 160 - 13 = 147 and 200 - 13 = 187. The horizontal bar ends where the
    // vertical one begins.
    EXPECT_EQ(box->m_hScroll->m_y, 147);
    EXPECT_EQ(box->m_hScroll->m_w, 187);
}

TEST_F(ListBoxTest, ScrollMessagesClampTheFirstRowAndAnswerTheRowsMoved) {
    UIListBox* box = MakeBox(30);
    // The steps share one box, so their order matters. With 30 rows the first row stays within 0
    // to 20. Messages 10 and 9 move nine rows, one less than a page, and 7 moves by its value. The
    // answer is the distance really moved: from 18, message 10 stops at 20 and answers 2.
    const struct {
        int msg, value, first, answer;
    } steps[] = {{10, 0, 9, 9},  {10, 0, 18, 9}, {10, 0, 20, 2},  {7, 5, 20, 0},
                 {9, 0, 11, -9}, {7, -4, 7, -4}, {7, -20, 0, -7}, {9, 0, 0, 0}};
    for (const auto& s : steps) {
        EXPECT_EQ(box->SendMsg(nullptr, s.msg, s.value, 0, 0, 0), s.answer) << s.msg << " " << s.value;
        EXPECT_EQ(box->m_firstRow, s.first) << s.msg << " " << s.value;
        EXPECT_EQ(box->m_vScroll->GetPos(), s.first);
    }
    // Enter and Escape still climb to the parent.
    box->SendMsg(nullptr, 0, 0, 0, 0, 0);
    EXPECT_EQ(TakeLog(), "parent:msg0 0,0");
}

TEST_F(ListBoxTest, WhenEveryTextFitsTheHorizontalOffsetGoesNegative) {
    UIListBox* box = MakeBox(3);
    const int widest = box->m_widestText;
    ASSERT_GT(widest, 0);
    // Message 12 goes to the right end, widest - 200, without stopping at 0: a widest text of 30
    // pixels would give -170.
    EXPECT_EQ(box->SendMsg(nullptr, 12, 0, 0, 0, 0), widest - 200);
    EXPECT_EQ(box->m_hOffset, widest - 200);
    box->AddItem(std::string(80, 'W'));
    // Message 8 moves by its value, and 1000 is held at the right end. Message 11 then goes 15
    // pixels back, hence widest - 215.
    box->SendMsg(nullptr, 8, 1000, 0, 0, 0);
    EXPECT_EQ(box->m_hOffset, box->m_widestText - 200);
    box->SendMsg(nullptr, 11, 0, 0, 0, 0);
    EXPECT_EQ(box->m_hOffset, box->m_widestText - 215);
    EXPECT_EQ(box->m_hScroll->GetPos(), box->m_hOffset);
}

TEST_F(ListBoxTest, KeysAndTheSelectMessageMoveTheSelectionAndScrollOneRowAtMost) {
    UIListBox* box = MakeBox(30);
    const struct {
        int msg, value, selected, first;
    } steps[] = {
        {18, 0, 0, 0},    // up on row 0 stays and does not scroll
        {40, 9, 9, 0},    // the last visible row
        {19, 0, 10, 1},   // one past it scrolls one row
        {40, 99, 29, 2},  // past the end: the last row, but one row of scrolling
        {40, -5, 0, 1},   // above the first row: one row up
        {19, 0, 1, 1},   {18, 0, 0, 0},
    };
    // Each step starts from the row and scroll position the last one left. After value 99 rows 2
    // to 11 are visible, so the selected row 29 is still out of view. After -5 the first row is 1,
    // so selecting row 1 needs no scrolling, and going up to row 0 does.
    for (const auto& s : steps) {
        EXPECT_EQ(box->SendMsg(nullptr, s.msg, s.value, 0, 0, 0), 0);
        EXPECT_EQ(box->m_selected, s.selected) << s.msg << " " << s.value;
        EXPECT_EQ(box->m_firstRow, s.first) << s.msg << " " << s.value;
    }
    box->ClearItems();
    EXPECT_EQ(box->m_selected, -1);
    // Without rows there is nothing to clamp to, so the selection must stay -1 and not become row
    // 0.
    for (int msg : {18, 19, 40}) box->SendMsg(nullptr, msg, 3, 0, 0, 0);
    EXPECT_EQ(box->m_selected, -1);
}

TEST_F(ListBoxTest, APressSelectsTheRowUnderItAndADoubleClickReportsIt) {
    UIListBox* box = MakeBox(5);
    box->SendMsg(nullptr, 7, 0, 0, 0, 0);
    // The row is y / 16 counted from the first visible row: 50 / 16 = 3.
    box->OnLBtnDown(50, 3 * 16 + 2);
    EXPECT_EQ(box->m_selected, 3);
    box->OnLBtnDblClk(50, 3 * 16 + 2);
    // Message 6 carries the box's id and the row. It stands alone in the log, so the single press
    // before it reported nothing.
    EXPECT_EQ(TakeLog(), "parent:msg6 300,3");
    box->OnLBtnDown(50, 100);  // below the last row
    EXPECT_EQ(box->m_selected, -1);
    box->OnLBtnDblClk(50, 100);
    EXPECT_EQ(TakeLog(), "");
    // Valid x runs from 0 to 199, so both calls lie just outside the box.
    EXPECT_EQ(box->GetRowAt(-1, 0), -1);
    EXPECT_EQ(box->GetRowAt(200, 0), -1);
}

TEST_F(ListBoxTest, CopyTextToNeverWritesPastTheDestinationOrTheText) {
    UIListBox* box = MakeBox(0);
    for (const char* row : {"ab", "", "cde"}) box->AddItem(row);
    EXPECT_EQ(box->GetTotalTextLength(), 5);
    const struct {
        size_t capacity, length;
        const char* copied;
    } cases[] = {{16, 0, "abcde"}, {16, 3, "abc"}, {16, 9, "abcde"}, {4, 0, "abcd"}, {2, 9, "ab"}};
    // The rows are joined without separators. The count copied is the smallest of capacity, text
    // length and the given length, where length 0 sets no limit: {4, 0} gives 4 and {16, 9} gives
    // 5.
    for (const auto& c : cases) {
        char buffer[16];
        std::fill(std::begin(buffer), std::end(buffer), '#');
        const int copied = box->CopyTextTo(buffer, c.capacity, c.length);
        EXPECT_EQ(std::string(buffer, size_t(copied)), c.copied) << c.capacity << " " << c.length;
        // The byte after the copied text keeps its filler, so no terminator is written and callers
        // must use the returned count.
        EXPECT_EQ(buffer[copied], '#');
    }
    EXPECT_EQ(box->CopyTextTo(nullptr, 16, 0), -1);
}

TEST_F(ListBoxTest, SaveToFileWritesOneRowALine) {
    UIListBox* box = MakeBox(2);
    const std::string path = (std::filesystem::temp_directory_path() / "quarnell_list_box_save.txt").string();
    EXPECT_EQ(box->SaveToFile(path.c_str()), 1);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "row0\nrow1\n");
    std::filesystem::remove(path);
    // A file that can't be opened answers 0.
    EXPECT_EQ(box->SaveToFile("/nonexistent-folder/log.txt"), 0);
}

TEST_F(ListBoxTest, ResizeMovesTheBarsAndOnlyThePlainListShowsTheTopAgain) {
    UIListBox* box = MakeBox(30);
    UIListBoxEx* ex = MakeBox<UIListBoxEx>(30);
    for (UIListBox* list : {box, static_cast<UIListBox*>(ex)}) {
        // Row 12 is chosen to lie past the new range: 320 / 16 = 20 visible rows leave a maximum
        // of 10. The plain list returns to 0, while the other keeps 12 unclamped.
        list->SendMsg(nullptr, 7, 12, 0, 0, 0);
        list->Resize(150, 320);
        EXPECT_EQ(list->m_vScroll->m_x, 137);
        EXPECT_EQ(list->m_vScroll->m_h, 320);
        EXPECT_EQ(list->m_hScroll->m_w, 137);
        EXPECT_EQ(list->m_vScroll->m_max, 10);
    }
    EXPECT_EQ(box->m_firstRow, 0);
    EXPECT_EQ(ex->m_firstRow, 12);
}

TEST_F(ListBoxTest, AColourCodeRunsOnIntoLaterRowsOnlyInThePlainList) {
    UIListBox* box = MakeBox(0);
    UIListBoxEx* ex = MakeBox<UIListBoxEx>(0);
    box->AddItem("^FF0000red");
    box->AddItem("WWWW");
    ex->AddItem("^FF0000red", 0);
    ex->AddItem("WWWW", 0x00FF00);  // green: 0x00BBGGRR
    box->m_selected = ex->m_selected = -1;
    box->OnDraw();
    ex->OnDraw();
    // Row 1 has no colour code of its own, so red pixels there can only come from row 0.
    EXPECT_GT(CountInLine(*box, 1, 0xFF0000), 0);
    EXPECT_EQ(CountInLine(*ex, 1, 0xFF0000), 0);
    EXPECT_GT(CountInLine(*ex, 1, 0x00FF00), 0);
}

TEST_F(ListBoxTest, TheNavigationListMarksRowsFromItsBaseIndexAndReportsAPress) {
    auto* navi = MakeBox<UIListBoxNavi>(0);
    for (const char* row : {"WWWW", "WWWW", "WWWW"}) navi->AddItem(row);
    navi->m_selected = -1;
    // A mark's row is its index plus the base. Indexes that land outside the rows are ignored and
    // do not grow m_marks.
    navi->SetBaseIndex(1);
    navi->SetRowMark(0, 1);   // row 1
    navi->SetRowMark(2, 1);   // row 3: past the end
    navi->SetRowMark(-2, 1);  // row -1
    EXPECT_EQ(navi->m_marks, (std::vector<int32_t>{0, 1, 0}));
    navi->SetMarkColor(0x0000FF);  // red
    navi->OnDraw();
    EXPECT_EQ(CountInLine(*navi, 0, 0xFF0000), 0);
    EXPECT_GT(CountInLine(*navi, 1, 0xFF0000), 0);
    EXPECT_EQ(CountInLine(*navi, 2, 0xFF0000), 0);  // back to black after a marked row

    navi->OnLBtnDown(20, 2 * 16 + 1);
    // Unlike the plain list, this one reports on a single press.
    EXPECT_EQ(TakeLog(), "parent:msg6 300,2");
    // During playback a press neither selects nor reports. The empty log checked below covers this
    // press and the one under the last row.
    m_playback = true;
    navi->OnLBtnDown(20, 1);
    EXPECT_EQ(navi->m_selected, 2);
    m_playback = false;
    navi->OnLBtnDown(20, 100);
    EXPECT_EQ(TakeLog(), "");
    // Clearing the marks keeps one zero per row, while clearing the items drops the marks and sets
    // the base index back to -1.
    navi->ClearRowMarks();
    EXPECT_EQ(navi->m_marks, (std::vector<int32_t>{0, 0, 0}));
    navi->ClearItems();
    EXPECT_TRUE(navi->m_marks.empty());
    EXPECT_EQ(navi->GetBaseIndex(), -1);
}
