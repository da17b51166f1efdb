// The base of the NPC shop's lists and carts: one column of entries with prices, a selected row, a
// saved layout, the snapped sizes, and the press, hover and right button they share.
#pragma once
#include <cstdint>
#include <string>

#include "ui/windows/items/item_base_wnd.h"

class UIStaticText;
struct WndInfo;

class UIShopGridWnd : public UIItemBaseWnd {
public:
    static constexpr int kCornerGrip = 7, kBottomGrip = 3;
    // Drag kinds: from a shop list, the buy cart, a sell or exchange cart.
    static constexpr int kFromShopList = 3, kFromBuyCart = 4, kFromSellCart = 5;

    // The drag ends (mode message 18).
    static void EndDrag();

    UIShopGridWnd();
    void StoreInfo() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    // 14: a resize from the window's own grip; others as the grid's.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    WndInfo* m_layout = nullptr;
    int32_t m_selected = -1;
    UIStaticText* m_titleText = nullptr;
    int32_t m_grip = kCornerGrip;  // the resizer's direction, set by AddResizer

protected:
    // The drag a press on the entry starts.
    virtual void BeginEntryDrag(const InventoryItem& item) = 0;
    virtual std::string EntryBalloon(const InventoryItem& item) const = 0;
    // What is drawn right of a row; empty for nothing.
    virtual std::string EntryPrice(const InventoryItem&) const { return {}; }
    // After a change of size: rows, grip, scroll bar and the window's own controls.
    virtual void OnSized() = 0;
    // After every resize request, changed or not: the controls that follow the bottom edge.
    virtual void OnResizeAsked() {}
    // The width a grip's wanted width snaps to.
    virtual int SnapWidth(int w) const { return SnapGridWidth(w); }

    // The body below the title bar over the height given, the cells of the rows that hold entries
    // and the names' fill beside them; where the fill reaches further down (fillRows), the cells
    // there are filled alike, so no empty cell shows where no entry can be drawn.
    void DrawShopBody(int body, int rows, int fillRows = 0);
    void DrawRows();
    // Refill from one of the context's lists; the entries with index 0 left out.
    template <class List>
    void RefillFrom(const List& list) {
        m_itemList.clear();
        for (const InventoryItem& item : list)
            if (item.m_itemIndex != 0) m_itemList.push_back(item);
        Invalidate();
        UpdateScrollBar();
    }
    // 248, 280 or 312 wide, 120 to 312 high on whole rows; OnSized when the size changed.
    void ResizeShop(int w, int h);
    // A record outside the screen or below the least size is reset; then resized and placed.
    void ApplyLayout(WndInfo* layout, int grip);
    void AddTitle(int w, const std::string& text);
    // A cart's controls: the total line, the title, the bottom grip, the scroll bar, the first
    // button (143, from its picture's base name) and cancel (144); and its rows.
    UIStaticText* AddCartControls(int w, int h, int titleWidth, const std::string& title,
                                  const std::string& firstButton);
    // A cart's total line and buttons to the bottom edge.
    void PlaceCartControls(UIStaticText* total);
    void AddResizer(int w, int h, int grip);
    void AddScrollBar(int w, int length);
    // The amount window (id 15) opened for the dragged item with its purpose.
    void OpenAmountWindow(int purpose);
    // The grip to the bottom-right corner, the scroll bar to the right edge with that length.
    void PlaceGripAndBar(int length);
};
