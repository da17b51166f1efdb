// The storage windows: the main window (33) with its tabs, category boxes, search, sort and count;
// one sub-window per category (146 + k); the search result window (153). All show copies of the
// client context's storage list and move items through mode messages.
#pragma once
#include <cstdint>
#include <string>

#include "context/window_ids.h"
#include "ui/windows/items/item_base_wnd.h"

class UICheckBox;
class UIEditCtrl;
class UIStaticText;
class UITab;
struct UIWindowRow;
struct WndInfo;

// What the three windows share: the list filled from storage, its sort keys, sorting and search,
// items dropped in, taken out by drag or Alt + right button, and the name balloon.
class UIItemStoreListWnd : public UIItemBaseWnd {
public:
    static constexpr int kCategories = 7;
    // The category of an item type (tab k and window 146 + k), -1 for none.
    static int CategoryOf(uint32_t type);

    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void StoreInfo() override;

    // Every entry's display name as its second text; false for an empty list.
    bool BuildSortKeys();
    // Byte-wise ascending by the display name, equal names in their order.
    void SortList();
    // Keeps the entries whose display name holds text; false for an empty list.
    bool FilterByText(const std::string& text);
    // The entry under the point: the icon column and the shown rows only.
    InventoryItem GetItemAtPoint(int x, int y) const;

    WndInfo* m_layout = nullptr;
    UIStaticText* m_titleText = nullptr;
    uint8_t m_sorted = 0;

protected:
    explicit UIItemStoreListWnd(int iconLeft) : m_iconLeft(iconLeft) {}
    // The storage entries this window shows, sorted when asked; then redraw and the scroll bar.
    void RefillFromStorage(int category);
    // Drops of the inventory and the cart; the amount window asks for more than one.
    void TakeDropIn(const DragInfo* drag);
    // Message 38: the move request for the pending item.
    static void MovePendingIn();
    // The sub and search windows' grip (7) with their own steps.
    void ResizeSmall(int edge, int w, int h, UIWindow* closeButton);
    // A scroll bar at (w - 15, 14), a shadowed title and the corner resizer of the small windows.
    void MakeSmallControls(int w, int h, int scrollLength, int resizeDirection, int titleWidth);
    void DrawSmallWindow();

    int m_iconLeft;
};

class UIItemStoreWnd : public UIItemStoreListWnd {
public:
    static constexpr int kWndId = window_ids::kItemStoreWnd;
    UIItemStoreWnd() : UIItemStoreListWnd(kGridLeft) {
        m_showCount = 1;
        m_buttonBarStyle = 1;
    }
    bool IsRefreshTarget() override { return true; }
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    // The name a storage list carries.
    void SetTitle(const std::string& title);
    // Ticks or clears category box k (0 to 6); the box reports the change as its command.
    void SetCategoryCheck(int k, int state);

    UIEditCtrl* m_searchEdit = nullptr;
    UICheckBox* m_categoryBoxes[kCategories] = {};
    UIWindow* m_subWnds[kCategories] = {};
    UIWindow* m_findWnd = nullptr;
    std::string m_countText;
    UITab* m_tab = nullptr;
    int32_t m_tabIndex = 0;

private:
    void OnCommand(int id, int state);
    void Refill();
    void ResizeMain(int edge, int w, int h);
    void ApplyLayout(WndInfo* layout);
    void PlaceSortButtons();
    void Search();
    // Sends the message to every open sub-window, and to the search window when asked.
    void TellOthers(int msg, intptr_t val1, bool findToo);
    void RebuildMask();
    void RestoreReplay(const uint8_t* block, size_t size);
};

class UIItemStoreSubWnd : public UIItemStoreListWnd {
public:
    explicit UIItemStoreSubWnd(int category) : UIItemStoreListWnd(20), m_category(category) {
        m_columnCount = 1;
        m_rowCount = 3;
    }
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDblClk(int, int) override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void SetTitle(const std::string& title);

    int32_t m_category;
};

// The factory's maker of window 146 + k: category k.
UIWindow* NewItemStoreSubWnd(const UIWindowRow& row);

class UIItemStoreFindWnd : public UIItemStoreListWnd {
public:
    static constexpr int kWndId = window_ids::kItemStoreFindWnd;
    UIItemStoreFindWnd() : UIItemStoreListWnd(20) {
        m_columnCount = 1;
        m_rowCount = 3;
    }
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDblClk(int, int) override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void SetTitle(const std::string& title);
    void SetSearchText(const std::string& text) { m_searchText = text; }

    UIBitmapButton* m_closeButton = nullptr;
    std::string m_searchText;

private:
    void Refill();
};
