// The base of the item-grid windows: a list of item entries shown in 32-pixel cells, scrolled by
// whole rows, resized by whole cells, with the point-to-entry lookups the subclasses share.
#pragma once
#include <cstdint>
#include <vector>

#include "data/inventory_item.h"
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIResizer;
class UIScrollBar;

class UIItemBaseWnd : public UIFrameWnd {
public:
    // The title bar and the button bar take kFrameHeight of the height.
    static constexpr int kCell = 32, kGridLeft = 40, kGridTop = 17, kFrameHeight = 38;

    UIItemBaseWnd() = default;
    ~UIItemBaseWnd() override = default;

    // A drop ends the drag as any window's does: a subclass that takes drops overrides OnDrop.
    void StoreInfo() override {}
    void OnCreate(int, int) override {}
    void OnDraw() override;
    void OnWheel(int delta) override;
    // 7, 9, 10: scroll (the rows moved); 14: resize from the bottom-right grip; 6 and 23: nothing.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // After the list or the grid changed: the scroll range and the clamped first row. The quest list
    // counts its quests instead of the grid's rows.
    virtual void UpdateScrollBar();
    // The entry shown in the cell under the point; the empty record outside the grid or on an empty cell.
    InventoryItem GetItemAtPoint(int x, int y) const;
    // A copy of the list's entry at position (hidden entries counted); the empty record past the end.
    InventoryItem GetItemAt(int position) const;
    // The list position of the entry under the point, -1 for none; right of the grid is its last column.
    int GetIndexAtPoint(int x, int y) const;
    // The entry's name in coloured parts within a box (x is returned).
    int DrawItemNameBox(int x, int y, int boxWidth, const InventoryItem& item, int, int, int rowHeight);

    // Never shown: a pet egg (ids 9001 to 9099) whose second flag byte is set.
    static bool IsHiddenEntry(const InventoryItem& item);

    int32_t m_showCount = 1;
    int32_t m_buttonBarStyle = 0;
    UIResizer* m_resizer = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    UIBitmapButton* m_buttons[5] = {};
    int32_t m_scrollPos = 0;
    int32_t m_rowCount = 0;
    int32_t m_columnCount = 0;
    int32_t m_needScroll = 0;
    std::vector<InventoryItem> m_itemList;

protected:
    // The list position shown in cell number cell (row-major from the first visible row), -1 for none.
    int EntryInCell(int cell) const;
    // A grip's width on the grid: 248, 280 or 312.
    static int SnapGridWidth(int w);
    // Side borders (the left one when asked), colour-chip fills, the button bar and the cells over
    // the body's height (below the title bar; by default all but the frame's), or over the rows given.
    void DrawGridBody(bool leftBorder, int body = -1, int rows = -1);
    // The same without the cells.
    void DrawGridFrame(bool leftBorder, int body);
    // Each visible entry's icon (and count), after its new-item mark when asked.
    void DrawEntries(bool newMarks);
    // The bottom-right grip (direction 7) and the vertical scroll bar at the right edge.
    void MakeGripAndScrollBar(int w, int h, int barLength);
    // After a resize: both to the new edges.
    void PlaceGripAndScrollBar(int barLength);
    // Minimise to the title bar or restore orgHeight, as the title bar's button does.
    void ToggleMinimised(int32_t& orgHeight);

private:
    int ScrollTo(int position);
    void ResizeGrid(int edge, int w, int h);
};
