// The quick-slot bar (id 159): two slots that work as the short-cut bar's, the client context's
// short-cut slots 36 and 37, placed by the Lua data.
#pragma once
#include <cstdint>

#include "context/shortcut_slots.h"
#include "ui/frame_wnd.h"

struct WndInfo;

class UIQuikSlotWnd : public UIFrameWnd {
public:
    using ShortcutSlot = CShortcutSlots::ShortcutSlot;
    static constexpr int kSlots = 2;

    void OnDrop(int x, int y, DragInfo* drag) override;
    void StoreInfo() override;
    void OnCreate(int, int) override {}
    // Redrawn every frame while it shows a slot or a cool-down runs: the held counts, the skills and
    // the clocks change without a message; the empty bar waits for one.
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    // 23: refresh; 34: the layout record; 41: use (column).
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The slot under (x, y), -1 for none: x = 59 is neither a slot nor the dragging area.
    int HitTest(int x, int y) const;
    // The icon's x of slot c, -1 for no slot.
    static int SlotX(int c);
    void Refresh();

    int32_t m_hoveredSlot = -1;
    WndInfo* m_info = nullptr;
    ShortcutSlot m_slots[kSlots] = {};

private:
    void DropSkill(int column, const DragInfo& drag);
    void DropItem(int column, const DragInfo& drag);
};
