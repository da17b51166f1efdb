// The inventory window (id 8): the player's items by tab, their use, description and moves.
#pragma once
#include <cstdint>

#include "context/window_ids.h"
#include "ui/windows/items/item_base_wnd.h"

class UICheckBox;
class UITabControl;
struct WndInfo;

class UIItemWnd : public UIItemBaseWnd {
public:
    static constexpr int kTabs = 4, kPinnedTab = 3;
    static constexpr int kWndId = window_ids::kItemWnd, kMinimisedHeight = 17;

    bool IsRefreshTarget() override { return true; }
    void OnDrop(int x, int y, DragInfo* drag) override;
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    // 6: a control; 14: resize; 22: a tab; 23: refill; 34: the saved layout; 38: a drop taken.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Whether the current tab, narrowed by its sub-filter, shows the entry.
    bool IsShownInTab(const InventoryItem& item) const;
    // The run before the manager removes the window: the new-item marks go, in the context and here.
    void ClearNewMarks(bool keepContext);
    // The entry under the point; the grid's column bound is left to the x < width - 20 test.
    InventoryItem GetItemAtPoint(int x, int y) const;

    WndInfo* m_layout = nullptr;
    UIBitmapButton* m_baseButton = nullptr;
    UIBitmapButton* m_miniButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    int32_t m_subFilter1 = 3, m_subFilter2 = 3, m_subFilter3 = 4;
    int32_t m_curTab = 0;
    int32_t m_orgHeight = 0;
    UICheckBox* m_dropLockCheckBox = nullptr;
    UITabControl* m_tabControl = nullptr;
    UICheckBox* m_compareCheckBox = nullptr;

private:
    void OnCommand(int id);
    void ResizeTo(int w, int h);
    void ApplyLayout(WndInfo* layout);
    void Refill();
    void TakeDrop();
    void UseItem(const InventoryItem& item);
    void QuickMove(const InventoryItem& entry);
    void SendPinPacket(int index, int tab);
};
