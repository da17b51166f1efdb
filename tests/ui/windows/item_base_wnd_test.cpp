// The item grid base: resizing in whole cells, the scroll range and its messages, the wheel, the
// placement with hidden entries, the two point lookups and a grid without columns.
#include "ui/windows/items/item_base_wnd.h"

#include "core/mode_msgs.h"
#include "grid_wnd_fixture.h"
#include "ui/ui_fixture.h"

namespace {

class ItemGrid : public UITest {
protected:
    TestGridWnd* Make(int w, int h, int entries, bool setsGrid = true) {
        auto* grid = new TestGridWnd(setsGrid);
        grid->Create(w, h);
        g_windowMgr.AddWindow(grid);
        for (int i = 1; i <= entries; ++i) grid->m_itemList.push_back(Item(i, 501, i));
        grid->UpdateScrollBar();
        return grid;
    }
    static InventoryItem Egg(int index) {
        InventoryItem egg = Item(index, 9005, 1);
        egg.m_stateFlag = 1;
        return egg;
    }
};

TEST_F(ItemGrid, ResizesInWholeCellsFromTheCornerOnly) {
    struct Case {
        int direction, w, h;
        int expectW, expectH;
    };
    const Case cases[] = {
        {7, 1000, 1000, 312, 230},
        {7, 0, 0, 248, 102},
        {7, 300, 150, 280, 134},
        {7, 279, 133, 280, 102},  // -1 / 32 truncates to 0   {3, 1000, 1000, 280, 166},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << ": " << c.w << " x " << c.h);
        TestGridWnd* grid = Make(280, 166, 30);
        EXPECT_EQ(grid->SendMsg(grid->m_resizer, 14, c.direction, c.w, c.h, 0), 0);
        EXPECT_EQ(grid->m_w, c.expectW);
        EXPECT_EQ(grid->m_h, c.expectH);
        EXPECT_EQ(grid->m_columnCount, (c.expectW - 40) / 32);
        EXPECT_EQ(grid->m_rowCount, (c.expectH - 38) / 32);
        EXPECT_EQ(grid->m_resizer->m_x, c.expectW - 15);
        EXPECT_EQ(grid->m_resizer->m_y, c.expectH - 15);
        EXPECT_EQ(grid->m_scrollBar->m_x, c.expectW - 15);
        EXPECT_EQ(grid->m_scrollBar->m_h, c.expectH - 38);
        // The range follows the new grid: 30 entries in rows of the new width.
        const int columns = (c.expectW - 40) / 32;
        EXPECT_EQ(grid->m_scrollBar->m_max,
                  std::max(0, (30 + columns - 1) / columns - (c.expectH - 38) / 32));
    }
}

TEST_F(ItemGrid, PagesMoveByWholeRowsAndAnswerTheRowsMoved) {
    TestGridWnd* grid = Make(280, 102, 15);  // 7 columns, 2 rows, 3 rows of entries
    EXPECT_EQ(grid->m_needScroll, 1);
    EXPECT_EQ(grid->m_scrollBar->m_max, 1);
    EXPECT_EQ(grid->SendMsg(grid->m_scrollBar, 10, 0, 0, 0, 0), 1);
    EXPECT_EQ(grid->SendMsg(grid->m_scrollBar, 10, 0, 0, 0, 0), 0);
    EXPECT_EQ(grid->m_scrollPos, 1);
    EXPECT_EQ(grid->m_scrollBar->GetPos(), 1);
    EXPECT_EQ(grid->SendMsg(grid->m_scrollBar, 7, -5, 0, 0, 0), -1);
    EXPECT_EQ(grid->SendMsg(grid->m_scrollBar, 9, 0, 0, 0, 0), 0);

    // Entries taken away: the position comes back into the range.
    grid->SendMsg(grid->m_scrollBar, 7, 1, 0, 0, 0);
    grid->m_itemList.resize(14);
    grid->UpdateScrollBar();
    EXPECT_EQ(grid->m_scrollPos, 0);
    EXPECT_EQ(grid->m_needScroll, 0);
}

TEST_F(ItemGrid, TheWheelStepsAtMostThreeRowsAndNotAtAllWithOneRow) {
    TestGridWnd* grid = Make(280, 230, 70);  // 6 rows, 10 rows of entries
    grid->OnWheel(-120);
    EXPECT_EQ(grid->m_scrollPos, 3);
    grid->OnWheel(120);
    EXPECT_EQ(grid->m_scrollPos, 0);

    TestGridWnd* row = Make(280, 70, 15);  // one visible row
    EXPECT_EQ(row->m_rowCount, 1);
    EXPECT_EQ(row->m_needScroll, 1);
    row->OnWheel(-120);
    EXPECT_EQ(row->m_scrollPos, 0);
}

TEST_F(ItemGrid, HiddenEntriesCountInTheSkipButTakeNoCell) {
    TestGridWnd* grid = Make(280, 102, 0);
    for (int i = 0; i < 20; ++i)
        grid->m_itemList.push_back(i == 2 || i == 9 ? Egg(i + 1) : Item(i + 1, 501, 1));
    grid->UpdateScrollBar();
    grid->SendMsg(grid->m_scrollBar, 7, 1, 0, 0, 0);
    ASSERT_EQ(grid->m_scrollPos, 1);
    // Row 1 skips list positions 0-6, the egg at 2 among them; the egg at 9 leaves no gap.
    EXPECT_EQ(grid->GetIndexAtPoint(45, 22), 7);
    EXPECT_EQ(grid->GetIndexAtPoint(40 + 32 + 5, 22), 8);
    EXPECT_EQ(grid->GetIndexAtPoint(40 + 64 + 5, 22), 10);
    EXPECT_EQ(grid->GetItemAtPoint(40 + 64 + 5, 22).m_itemIndex, 11);
    // A hidden entry is neither shown nor found, but an unflagged egg is an ordinary entry.
    InventoryItem shownEgg = Egg(30);
    shownEgg.m_stateFlag = 0;
    EXPECT_FALSE(UIItemBaseWnd::IsHiddenEntry(shownEgg));
    EXPECT_TRUE(UIItemBaseWnd::IsHiddenEntry(Egg(31)));
    for (const auto& [id, hidden] : {std::pair{9000, false}, {9001, true}, {9099, true}, {9100, false}}) {
        InventoryItem flagged = Egg(32);
        flagged.SetItemId(id);
        EXPECT_EQ(UIItemBaseWnd::IsHiddenEntry(flagged), hidden) << id;
    }
}

TEST_F(ItemGrid, OverTheScrollBarOnlyTheIndexLookupFindsTheLastColumn) {
    TestGridWnd* grid = Make(280, 102, 14);
    const int x = 280 - 10, y = 17 + 32 + 5;  // over the scroll bar, second row
    EXPECT_EQ(grid->GetIndexAtPoint(x, y), 13);
    EXPECT_EQ(grid->GetItemAtPoint(x, y).m_itemIndex, 0);
    // Outside the grid both find nothing.
    EXPECT_EQ(grid->GetIndexAtPoint(39, y), -1);
    EXPECT_EQ(grid->GetIndexAtPoint(45, 16), -1);
    EXPECT_EQ(grid->GetIndexAtPoint(45, 17 + 64), -1);
    EXPECT_EQ(grid->GetItemAtPoint(45, 17 + 64).m_itemIndex, 0);
    EXPECT_EQ(grid->GetItemAt(14).m_itemIndex, 0);
    EXPECT_EQ(grid->GetItemAt(-1).m_itemIndex, 0);
    EXPECT_EQ(grid->GetItemAt(13).m_itemIndex, 14);
}

TEST_F(ItemGrid, NoColumnsIsAnEmptyGrid) {
    TestGridWnd* never = Make(280, 166, 12, false);  // a subclass that never sets the grid
    TestGridWnd* narrow = Make(60, 166, 12);         // narrower than one cell
    for (TestGridWnd* grid : {never, narrow}) {
        EXPECT_EQ(grid->m_columnCount, 0);
        EXPECT_EQ(grid->m_needScroll, 0);
        EXPECT_EQ(grid->m_scrollBar->m_max, 0);
        EXPECT_EQ(grid->GetIndexAtPoint(45, 22), -1);
        EXPECT_EQ(grid->GetItemAtPoint(45, 22).m_itemIndex, 0);
        grid->OnDraw();
    }
}

TEST_F(ItemGrid, WithoutAScrollBarNothingIsRecomputed) {
    auto* bare = new UIItemBaseWnd;
    bare->Create(280, 102);
    g_windowMgr.AddWindow(bare);
    bare->m_itemList.push_back(Item(1, 501, 1));
    bare->UpdateScrollBar();
    EXPECT_EQ(bare->m_needScroll, 0);
    bare->OnWheel(-120);
    EXPECT_EQ(bare->m_scrollPos, 0);
    // A drop on the base only ends the drag.
    bare->OnDrop(50, 30, &m_drag);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
}

}  // namespace
