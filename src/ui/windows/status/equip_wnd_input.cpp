// The equipment window's slots under the mouse: the hit test, drops to wear, drags and double clicks
// to take off, descriptions, balloons and the drop highlight.
#include <algorithm>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/resource_names.h"
#include "context/shortcut_slots.h"
#include "context/small_queries.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/status/equip_wnd.h"

namespace {

// Turns mouse positions into slots and slots into records, then asks the game mode to act: SlotAt
// finds the slot, SlotItem its record, and the handlers send messages without changing any
// equipment themselves. A point outside the slots gives -1, for which SlotItem returns an empty
// record, so handlers need only test the record. The viewed window refuses drops, drags and taking
// off but still gives descriptions and balloons. Rolled up, only the title bar responds to presses
// and double clicks.
constexpr int kDragFromEquip = 2, kDragFromSpecial = 22, kDragFromInventory = 1;
constexpr int kSlotRow = 26, kLeftColumn = 6, kRightColumn = 251, kColumnWidth = 24;

// Types that go to the special set whatever their location.
bool IsSpecialSetType(uint32_t type) { return type == 10 || type == 16 || type == 17 || type == 19; }

bool HoldsItem(const InventoryItem& item) { return item.m_itemIndex != 0; }
bool CanMove(const InventoryItem& item) { return HoldsItem(item) && item.m_num > 0; }

}  // namespace

int UIEquipWnd::SlotAt(int x, int y) const {
    const int T = kSlotTop;
    int slot = kNoSlot;
    if (y >= T + 17 && y <= T + 145) {
        // Rows are 26 high from y 37, and the limits above keep the row within 0 to 4. At (10, 90)
        // the row is 53 / 26 = 2 on the left, which is slot 1; row 0 is the top pair, 8 and 9.
        const int row = (y - T - 17) / kSlotRow;
        const bool left = x >= kLeftColumn && x < kLeftColumn + kColumnWidth;
        const bool right = x >= kRightColumn && x < kRightColumn + kColumnWidth;
        if ((left || right) && row <= 4) slot = row == 0 ? (left ? 8 : 9) : (left ? 0 : 4) + row - 1;
    }
    const bool arrowShown = !IsViewed() && m_page == 0;
    // The arrow's place lies between the columns and moves with the window's width.
    if (arrowShown && x >= m_w / 2 - 24 && x <= m_w / 2 - 2 && y >= T + 45 && y <= T + 67) slot = kArrowSlot;
    return slot;
}

InventoryItem UIEquipWnd::SlotItem(int slot) const {
    if (slot == kArrowSlot) {
        if (IsViewed() || m_page != 0) return {};
        const int arrow = g_clientContext.EquipmentSets().m_arrowIndex;
        // Index 0 means no arrow is worn, so the inventory is not searched.
        return arrow ? g_clientContext.ItemLists().GetInventoryItem(arrow) : InventoryItem{};
    }
    if (slot < 0 || slot >= CEquipmentSets::kEquipSlots) return {};
    if (m_page == 1)
        return IsViewed() ? g_clientContext.ShortcutSlots().GetViewedSpecialItem(slot)
                          : g_clientContext.SmallQueries().GetSpecialEquippedItem(slot);
    return IsViewed() ? g_clientContext.EquipmentSets().GetViewedEquipItem(slot)
                      : g_clientContext.EquipmentSets().GetEquippedItem(slot);
}

int UIEquipWnd::WornSlot(const InventoryItem& item, int clicked) {
    int slots[3];
    CEquipmentSets::GetEquipSlotsFromLocation(item.m_wearState, slots);
    // A location that maps to no slot would name none: the slot the player clicked stands for it.
    return slots[0] >= 0 ? slots[0] : clicked;
}

void UIEquipWnd::OnDrop(int, int, DragInfo* drag) {
    if (IsViewed()) return;
    // Nothing can be put on while the exchange window is open, and only items dragged from the
    // inventory count.
    if (!g_windowMgr.GetWindow(window_ids::kExchangeWnd) && drag && drag->m_source == kDragFromInventory) {
        const InventoryItem item = g_clientContext.ItemLists().GetInventoryItem(drag->m_id);
        if (HoldsItem(item)) {
            // The special types are sent on as they are; other items need a location to go to,
            // must not be worn already and must be identified.
            if (IsSpecialSetType(item.m_type))
                g_uiMode.SendModeMsg(mode_msgs::kWearAmmunition, item.m_itemIndex, item.m_location, 0, 0);
            else if (item.m_location != 0 && item.m_wearState == 0 && item.m_isIdentified)
                g_uiMode.SendModeMsg(mode_msgs::kEquipItem, item.m_itemIndex, item.m_location, 0, 0);
        }
    }
    // Sent for refused drops as well, so that the drag does not stay pending.
    g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
}

void UIEquipWnd::OnLBtnDown(int x, int y) {
    // A press on the title bar goes to the frame, and the docked status window fades to half while
    // it is held.
    if (y < kMinimised) {
        UIFrameWnd::OnLBtnDown(x, y);
        FadeStatusWindow(128);
        return;
    }
    if (IsViewed() || m_h == kMinimised) return;
    const int slot = SlotAt(x, y);
    const InventoryItem item = SlotItem(slot);
    if (!CanMove(item)) return;
    // The source number tells the receiver which page the item left. The slot passed is the first
    // one of the item's worn location, so an item covering several slots gives the same slot
    // wherever it is grabbed.
    g_uiDrag.BeginDragItem(m_page == 1 ? kDragFromSpecial : kDragFromEquip, item, item.m_num,
                           WornSlot(item, slot));
}

void UIEquipWnd::OnLBtnDblClk(int x, int y) {
    if (y < kMinimised) {
        // A double click on the title bar takes the same path as the minimise button.
        SendMsg(this, kMsgCommand, kIdMinimiseButton, 0, 0, 0);
        return;
    }
    if (IsViewed() || m_h == kMinimised) return;
    const int slot = SlotAt(x, y);
    const InventoryItem item = SlotItem(slot);
    if (CanMove(item))
        g_uiMode.SendModeMsg(mode_msgs::kTakeOffItem, WornSlot(item, slot), m_page == 1 ? 1 : 0, 0, 0);
}

void UIEquipWnd::OnLBtnUp(int x, int y) {
    UIFrameWnd::OnLBtnUp(x, y);
    // Runs on every release, not only after a title bar press, so the status window cannot stay
    // faded.
    FadeStatusWindow(255);
}

void UIEquipWnd::OnMouseMove(int x, int y) {
    UIFrameWnd::OnMouseMove(x, y);
    OnMouseHover(x, y);
    // While this window holds the capture it may be being dragged, so the status window is put
    // back under it on each move.
    if (g_windowMgr.GetCapture() == this) DockStatusWindow();
}

void UIEquipWnd::OnRBtnDown(int x, int y) {
    if (m_h == kMinimised) return;
    const InventoryItem item = SlotItem(SlotAt(x, y));
    if (!HoldsItem(item)) return;
    if (UIWindow* describe = g_windowMgr.MakeWindow(window_ids::kItemCollectionWnd))
        SendShowItem(*describe, item, this);
}

void UIEquipWnd::OnMouseHover(int x, int y) {
    if (m_h == kMinimised) return;
    const InventoryItem item = SlotItem(SlotAt(x, y));
    if (HoldsItem(item)) {
        InventoryItem shown = item;
        // The copy is marked identified so that the balloon names the item as if it were known;
        // the name's colour still comes from the unchanged record.
        shown.m_isIdentified = 1;
        const std::string name = shown.GetDisplayName();
        const std::string text =
            item.m_num > 1 ? FormatMsgText(GetMsgStr(msg_texts::kNameAndCountMsg), {name, item.m_num}) : name;
        // The balloon snaps to a column by thirds of the width. With m_w 280, an x below 93 gives
        // 6, above 186 gives 251, and anything between gives 120.
        int bx = x < m_w / 3 ? kLeftColumn : x > 2 * m_w / 3 ? kRightColumn : m_w / 2 - 20;
        int by = (y - kSlotTop - 17) / 24 * kSlotRow + kSlotTop - 3;
        ClientToScreen(&bx, &by);
        g_uiMode.ShowBalloonText(text, bx, by, CResourceNames::GetItemNameColor(item));
    }
    // Starting with no slots means that the old highlight goes out when the drag ends or the mouse
    // leaves the window.
    int32_t lit[3] = {kNoSlot, kNoSlot, kNoSlot};
    const DragInfo* drag = g_uiDrag.PendingItem();
    if (drag && drag->m_source == kDragFromInventory && x >= 0 && y >= 0 && x < m_w && y < m_h) {
        int slots[3];
        const InventoryItem dragged = g_clientContext.ItemLists().GetInventoryItem(drag->m_id);
        // Uses the location where the item could be worn, unlike WornSlot, which reads where it is
        // worn now.
        CEquipmentSets::GetEquipSlotsFromLocation(dragged.m_location, slots);
        std::copy(std::begin(slots), std::end(slots), lit);
    }
    // Mouse moves come often, so the window is redrawn only when the set of lit slots differs from
    // the last one.
    if (!std::equal(std::begin(lit), std::end(lit), std::begin(m_highlighted))) {
        std::copy(std::begin(lit), std::end(lit), m_highlighted);
        Invalidate();
    }
}
