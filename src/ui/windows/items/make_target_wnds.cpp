// Crafting's process and result windows: the target's materials, the extra material slots filled by
// drops from the inventory, and the request.
#include "ui/windows/items/make_target_wnds.h"

#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "data/item_tables.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/drag_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_name_parts.h"
#include "ui/windows/items/make_target_msgs.h"

namespace {

// Moves single materials between the local inventory and the process window's slots, then asks the
// server to make the target or gives up. A drop takes a piece out of the inventory at once, so
// each filled slot owes that piece back until a request has taken it. Dragging a material back,
// cancelling and destroying the window all settle this through PutBack. The result window is
// separate: it gets the item and the outcome by kTarget and shows the matching texts.
constexpr int kDragFromInventory = 1;
constexpr uint16_t kProcessState = 22000, kProcessStateEnd = 22001, kProcessStateTarget = 22002;
constexpr uint32_t kMakeWhite = 0xFFFFFF, kMakeShadow = 0;
constexpr char kMakeButtons[] = "유저인터페이스\\";
// The slot strip: slot i spans x 4 + 32 i to 34 + 32 i, between these distances from the bottom.
constexpr int kMatSlotLeft = 4, kMatSlotStep = 32, kMatSlotWidth = 30, kSlotTopFromBottom = 56,
              kSlotBottomFromBottom = 32;

// The record carries just an id and the identified flag, enough for the name drawing and
// GetDisplayName. Its m_itemIndex stays 0, so it stands for no inventory entry.
InventoryItem MadeItem(int32_t id) {
    InventoryItem item;
    item.SetItemId(id);
    item.m_isIdentified = 1;
    return item;
}

// The item's name, then the text after it, both in white with a shadow.
void DrawNameWithText(UIWindow& window, int x, int y, int32_t itemId, const char* text) {
    const int width = DrawItemName(window, x, y, MadeItem(itemId), kMakeWhite, 0, 0, false);
    window.TextOutWithShadow(x + width, y, text, 0, kMakeWhite, kMakeShadow, 0, 12);
}

void ReloadInventoryWindow() {
    if (UIWindow* items = g_windowMgr.GetWindow(window_ids::kItemWnd))
        items->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
}

}  // namespace

void SendMakeRequest(int32_t target, const InventoryItem* materials) {
    // The receiver gets a bare address with no count, so a null list is replaced by kSlots empty
    // records. A caller's own array must hold as many.
    static const InventoryItem kNoMaterials[UIMakeTargetProcessWnd::kSlots];
    g_uiMode.SendModeMsg(mode_msgs::kMakeItem, target,
                         reinterpret_cast<intptr_t>(materials ? materials : kNoMaterials), 0, 0);
}

// Closed by anything but ok (the manager, a map change), the materials would stay out of the
// inventory until the server resends it.
UIMakeTargetProcessWnd::~UIMakeTargetProcessWnd() {
    // After ok the pieces belong to the request, and putting them back would count them twice.
    // After cancel the slots are already empty, so the loop does nothing.
    if (m_requestSent) return;
    for (InventoryItem& slot : m_slots) PutBack(slot);
}

void UIMakeTargetProcessWnd::OnCreate(int w, int h) {
    AddBitmapButton(this, std::string(kMakeButtons) + "btn_ok", kIdOk, w - 91, h - 24);
    AddBitmapButton(this, std::string(kMakeButtons) + "btn_cancel", kIdCancel, w - 46, h - 24);
    m_okId = kIdOk;
}

// Both ends are excluded: 993 and 1001 have slots, 994 and 1000 do not.
bool UIMakeTargetProcessWnd::HasMaterialSlots() const { return m_targetId < 994 || m_targetId > 1000; }

InventoryItem UIMakeTargetProcessWnd::GetMaterialAt(int x, int y) const {
    // With m_h = 200 the strip covers y 145 to 167, as both limits are left out. The slots span x
    // 4 to 34, 36 to 66 and 68 to 98, so x = 70 gives slot 2 and x = 35 falls in the gap and gives
    // the empty record. The result is a copy; changing it leaves the slot alone.
    if (!HasMaterialSlots() || y <= m_h - kSlotTopFromBottom || y >= m_h - kSlotBottomFromBottom) return {};
    for (int i = 0; i < kSlots; ++i) {
        const int left = kMatSlotLeft + kMatSlotStep * i;
        if (x >= left && x <= left + kMatSlotWidth) return m_slots[i];
    }
    return {};
}

void UIMakeTargetProcessWnd::OnDraw() {
    DrawBody(DrawTitleBar(0, nullptr, 0), 0, nullptr);
    DrawButtonBar(2, 0, 1);
    if (HasMaterialSlots()) {
        const int bar = BitmapHeight(LoadUIBitmap("유저인터페이스\\basic_interface\\btnbar_right2.bmp"));
        for (int i = 0; i < kSlots; ++i) {
            DrawItemWinMid(kMatSlotLeft + kMatSlotStep * i, m_h - bar - 32);
            // The icon is inset by 4 pixels from the slot's left and top edges.
            if (m_slots[i].m_itemIndex != 0)
                DrawItemIcon(8 + kMatSlotStep * i, m_h - bar - 28, m_slots[i], false);
        }
    }
    DrawNameWithText(*this, 16, 2, m_targetId, GetMsgStr(msg_texts::kMakeVerbText));
    DrawNameWithText(*this, 16, 22, m_targetId, GetMsgStr(msg_texts::kMaterialsText));
    int y = 42;
    for (const char* line : LookupMetalProcessList(m_targetId)) {
        TextOut(16, y, line, 0, 0, 12, 0);
        y += 20;
    }
}

void UIMakeTargetProcessWnd::OnDrop(int, int, DragInfo* drag) {
    if (!HasMaterialSlots()) return;
    if (drag && drag->m_source == kDragFromInventory) TakeMaterial(*drag);
    // Sent after TakeMaterial has read the drag, and also when the material was refused.
    g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
}

// One piece of 1000, or of 994-997 when no slot holds one of those yet.
void UIMakeTargetProcessWnd::TakeMaterial(const DragInfo& drag) {
    InventoryItem* empty = nullptr;
    bool holdsGroup = false;
    // The loop runs over every slot even after an empty one is found, because a later slot may
    // hold the group piece. Example: slot 0 was emptied again and slot 1 holds 995; slot 0 is then
    // free for a 1000, but a 996 is refused.
    for (InventoryItem& slot : m_slots) {
        if (slot.m_itemIndex == 0) {
            if (!empty) empty = &slot;
        } else if (slot.IsIdIn994To997()) {
            holdsGroup = true;
        }
    }
    if (!empty) return;
    CItemLists& lists = g_clientContext.ItemLists();
    const InventoryItem item = lists.GetInventoryItem(drag.m_id);
    if (item.m_itemIndex == 0 || !item.IsId1000Or994To997() || (holdsGroup && item.IsIdIn994To997())) return;
    *empty = item;
    // The copied record has the count of the whole stack. The slot keeps one piece and the
    // inventory loses one, so from a stack of 10 the slot holds 1 and 9 remain.
    empty->m_num = 1;
    lists.DecreaseInventoryItem(item.m_itemIndex, 1);
    ReloadInventoryWindow();
    Invalidate();
}

void UIMakeTargetProcessWnd::OnLBtnDown(int x, int y) {
    const InventoryItem material = GetMaterialAt(x, y);
    if (material.m_itemIndex == 0) return UIFrameWnd::OnLBtnDown(x, y);
    // The slot stays filled during the drag; kMaterialBack empties it if the piece reaches the
    // inventory. The name identifies the piece, and its pointer is good only while the local copy
    // lives.
    g_uiMode.SendModeText(mode_msgs::kDragMaterial, material.m_itemName.c_str());
}

int UIMakeTargetProcessWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                    intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val2, val3, val4); return 0;
        case MsgNo(MakeTargetMsg::kTarget):
            m_targetId = int32_t(val1);
            Invalidate();
            return 0;
        case MsgNo(MakeTargetMsg::kMaterialBack): {
            const std::string text = val1 ? reinterpret_cast<const char*>(val1) : "";
            // Several slots can hold the same name, for example three pieces of 1000. The search
            // starts at the last slot and stops after one match, so each message returns a single
            // piece.
            for (int i = kSlots - 1; i >= 0; --i) {
                if (m_slots[i].m_itemIndex == 0 || m_slots[i].m_itemName != text) continue;
                PutBack(m_slots[i]);
                Invalidate();
                break;
            }
            return 0;
        }
        case kMsgApplyReplayState:
            if (!val1 || val2 <= 0) return 0;
            WalkTaggedBlock(std::span(reinterpret_cast<const uint8_t*>(val1), size_t(val2)), kProcessState,
                            kProcessStateEnd, [this](const TaggedRecord& record) {
                                if (record.tag != kProcessStateTarget) return;
                                const int32_t target =
                                    int32_t(TaggedU32(record.payload, uint32_t(m_targetId)));
                                // Restoring goes through the same message as a live target, so the
                                // window is also repainted. The slots are not part of the saved
                                // block.
                                SendMsg(this, MsgNo(MakeTargetMsg::kTarget), target, 0, 0, 0);
                            });
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

std::vector<uint8_t> UIMakeTargetProcessWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kProcessState);
    AppendTaggedU32(out, kProcessStateTarget, uint32_t(m_targetId));
    AppendTagged(out, kProcessStateEnd);
    return out;
}

void UIMakeTargetProcessWnd::OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4) {
    if (id != kIdOk && id != kIdCancel) return;
    // Ids other than ok and cancel have returned by now, so they are neither recorded nor close
    // the window.
    RecordUIEvent(id, int(val2), int(val3), int(val4));
    if (id == kIdOk) {
        // The server's answer updates the inventory.
        SendMakeRequest(m_targetId, m_slots);
        // Must be set before DeleteWindow below, since the destructor decides by this flag whether
        // the materials go back.
        m_requestSent = true;
    } else {
        // Sent before the loop, because PutBack empties the slots that the message points to.
        SendMakeRequest(0, m_slots);
        for (InventoryItem& slot : m_slots) PutBack(slot);
        ReloadInventoryWindow();
    }
    g_windowMgr.DeleteWindow(window_ids::kMakeTargetProcessWnd);
}

void UIMakeTargetProcessWnd::PutBack(InventoryItem& slot) {
    if (slot.m_itemIndex == 0) return;
    // The slot is handed over before it is cleared. Once cleared its index is 0, so a second call
    // on it adds nothing.
    g_clientContext.ItemLists().AddInventoryItem(slot);
    slot = InventoryItem();
}

void UIMakeTargetResultWnd::OnCreate(int w, int h) {
    AddBitmapButton(this, std::string(kMakeButtons) + "btn_ok", kIdOk, w - 91, h - 24);
    m_okId = kIdOk;
}

void UIMakeTargetResultWnd::OnDraw() {
    DrawBody(DrawTitleBar(0, nullptr, 0), 0, nullptr);
    DrawButtonBar(2, 0, 1);
    // Until kTarget arrives with a non-zero val2, m_success is 0 and the failure texts are chosen.
    DrawNameWithText(*this, 16, 2, m_itemId,
                     GetMsgStr(m_success ? msg_texts::kMakeDoneText : msg_texts::kMakeFailedText));
    // The sentence names the item in its own "%s".
    const std::string line =
        FormatMsgText(GetMsgStr(m_success ? msg_texts::kMadeDoneLine : msg_texts::kMadeFailedLine),
                      {MadeItem(m_itemId).GetDisplayName()});
    TextOutWithShadow(16, 42, line.c_str(), 0, kMakeWhite, kMakeShadow, 0, 12);
}

int UIMakeTargetResultWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                   intptr_t val4) {
    switch (msg) {
        case kMsgCommand: g_windowMgr.DeleteWindow(window_ids::kMakeTargetResultWnd); return 0;
        case MsgNo(MakeTargetMsg::kTarget):
            m_itemId = int32_t(val1);
            if (val2 != 0) m_success = 1;
            Invalidate();
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
