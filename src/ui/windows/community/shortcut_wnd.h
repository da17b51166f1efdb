// The short-cut bar (id 36): up to four rows of nine slots holding skills and items, filled by
// dragging, used by a double-click or a hot key, with the clocks of running skill delays.
#pragma once
#include <cstdint>

#include "context/shortcut_slots.h"
#include "ui/frame_wnd.h"

class UIResizer;
struct WndInfo;

class UIShortCutWnd : public UIFrameWnd {
public:
    using ShortcutSlot = CShortcutSlots::ShortcutSlot;
    static constexpr int kSlots = 36, kColumns = 9, kRowHeight = 33, kWidth = 280;

    bool IsRefreshTarget() override { return true; }
    void OnDrop(int x, int y, DragInfo* drag) override;
    void StoreInfo() override;
    void SetShow(int flag) override;
    void OnCreate(int w, int h) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    // 6: close (160); 14: a row more (3, shown flag) or the grip (7, width, height); 23: refresh;
    // 34: the layout record; 41: use (column, row).
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The column under (x, y), -1 for none; writes the row into the context's current page and
    // sets the hovered row.
    int HitTest(int x, int y);
    // The icon corner of slot n; false (and -1, -1) when its row is hidden.
    bool SlotPosition(int n, int* x, int* y) const;
    void Refresh();
    void UseSlot(int n);

    WndInfo* m_info = nullptr;
    ShortcutSlot m_slots[kSlots] = {};
    int32_t m_slotCount = kSlots;
    int32_t m_hoveredColumn = -1;
    UIResizer* m_resizer = nullptr;
    int32_t m_maxRows = 4;
    int32_t m_shownRows = 1;
    int32_t m_hoveredRow = -1;

private:
    void DropSkill(int column, int row, const DragInfo& drag);
    void DropItem(int column, int row, const DragInfo& drag);
    void AddRow(int shownFlag);
    void FollowGrip(int height);
    void FitRows();
};
