// The comparison window's sums over the worn slots, its drawing and layout; and the tool list window.
#include "ui/windows/notify/param_change_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "data/item_desc.h"
#include "data/item_tables.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/list_box.h"
#include "ui/rect_info.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/notify/param_change_msgs.h"

namespace {

// Works out attack and defence totals for the worn items and for the same set with one item
// swapped in, then draws both pairs with a mark between them. A refresh or compare message leads
// to Recompute, which fills the member figures that OnDraw later reads without calculating
// anything. The second window here is independent: a list with two buttons that close it.
constexpr int kPcWornSlots = 8;
constexpr int kPcTextY = 10, kPcDefShift = 132;
constexpr uint32_t kPcUp = 255, kPcDown = 0xFF0000, kPcLevel = 0x505050;

// An item's attack and defence: only an entry of exactly two values gives any.
bool TwoValues(int32_t id, int32_t* atk, int32_t* def) {
    // On failure the outputs are left untouched, so a caller that needs zero must set it
    // beforehand.
    const ITEM_DESC& entry = LookupItemTableEntry(id);
    if (entry.m_paramValues.size() != 2) return false;
    *atk = entry.m_paramValues[0];
    *def = entry.m_paramValues[1];
    return true;
}

// A slot counts only with a nonzero index and a count of exactly one.
bool IsWorn(const InventoryItem& item) { return item.m_itemIndex != 0 && item.m_num == 1; }

}  // namespace

// Runs in three steps: total the worn items, find the figures of the item that would give way,
// then combine them. Without withItem the compared item's figures stay from the last comparison,
// so a refresh only follows changes in what is worn.
void UIItemParamChangeDisplayWnd::Recompute(bool withItem) {
    const CEquipmentSets& sets = g_clientContext.EquipmentSets();
    m_atk = m_def = 0;
    int32_t seen = 0;
    // An item worn in several slots counts once, in the first.
    for (int slot = 0; slot < kPcWornSlots; ++slot) {
        const InventoryItem& item = sets.m_equip[slot];
        if (!IsWorn(item)) continue;
        const int32_t mask = LookupItemTableEntry(item.GetItemId()).m_equipSlotMask;
        // With a table mask of 34, the first slot adds both bits to seen, and the same item met
        // again in another slot overlaps them and is skipped.
        if (mask & seen) continue;
        int32_t atk = 0, def = 0;
        if (TwoValues(item.GetItemId(), &atk, &def)) m_atk += atk, m_def += def;
        seen |= mask;
    }
    const int32_t compared = ParseIntText(m_itemName);
    if (withItem) TwoValues(compared, &m_selectedAtk, &m_selectedDef);
    // Cleared first because the search below may match nothing, or match an item without two
    // values, and then nothing must be subtracted.
    m_sameSlotAtk = m_sameSlotDef = 0;
    const int32_t comparedMask = LookupItemTableEntry(compared).m_equipSlotMask;
    for (int slot = 0; slot < kPcWornSlots; ++slot) {
        const InventoryItem& item = sets.m_equip[slot];
        // Matches the place the worn item really occupies, its m_location, against the slots the
        // compared item may take; the first match ends the search.
        if (!IsWorn(item) || !(int32_t(item.m_location) & comparedMask)) continue;
        TwoValues(item.GetItemId(), &m_sameSlotAtk, &m_sameSlotDef);
        break;
    }
    // With 100 attack worn, 30 on the compared item and 20 on the one it replaces, the new figure
    // is 110.
    m_newAtk = m_atk + m_selectedAtk - m_sameSlotAtk;
    m_newDef = m_def + m_selectedDef - m_sameSlotDef;
    Invalidate();
}

// Goes through the refresh message so that the figures are filled before the first drawing.
void UIItemParamChangeDisplayWnd::OnCreate(int, int) { SendMsg(this, kMsgRefresh, 0, 0, 0, 0); }

void UIItemParamChangeDisplayWnd::StoreInfo() {
    // The pointer is the one received with kMsgApplyLayout and is written through here, so that
    // record has to outlive its use by this window.
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
}

int UIItemParamChangeDisplayWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2,
                                         intptr_t val3, intptr_t val4) {
    switch (msg) {
        case kMsgApplyLayout:
            if (auto* layout = reinterpret_cast<WndInfo*>(val1)) {
                m_layout = layout;
                // An invalid layout is reset before its position is used; the size in it is not
                // applied.
                if (!layout->IsValid()) layout->Reset();
                Move(layout->x, layout->y);
            }
            return 0;
        case kMsgRefresh: Recompute(false); return 0;
        case MsgNo(ParamChangeMsg::kCompare):
            m_itemName = val1 ? reinterpret_cast<const char*>(val1) : "";
            Recompute(true);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIItemParamChangeDisplayWnd::DrawMark(int x, int now, int then) {
    if (then > now)
        FillTriangle(x + 4, 11, x, 19, x + 8, 19, kPcUp);
    else if (then < now)
        FillTriangle(x, 11, x + 8, 11, x + 4, 19, kPcDown);
    else {
        // Two triangles sharing a diagonal make a flat bar, 8 wide and 4 high.
        FillTriangle(x, 13, x + 8, 13, x + 8, 17, kPcLevel);
        FillTriangle(x, 13, x + 8, 17, x, 17, kPcLevel);
    }
}

void UIItemParamChangeDisplayWnd::OnDraw() {
    DrawBody(0, 0, nullptr);
    const auto text = [this](int x, const std::string& s) {
        TextOut(x, kPcTextY, s.c_str(), int(s.size()), 0, 12, 0);
    };
    for (int side = 0; side < 2; ++side) {
        // The second pass moves everything right by 132, so the defence label starts at 152 and
        // its new total at 242.
        const int shift = side * kPcDefShift;
        const int now = side ? m_def : m_atk, then = side ? m_newDef : m_newAtk;
        text(20 + shift, GetMsgStr(side ? msg_texts::kPcDefMsg : msg_texts::kPcAtkMsg));
        text(70 + shift, std::to_string(now));
        DrawMark(90 + shift, now, then);
        text(110 + shift, std::to_string(then));
    }
}

void UIToolTipWnd::OnCreate(int w, int h) {
    auto* list = new UIListBox;
    // The list has the same id as the OK button, so a command carrying the list's id also closes
    // the window.
    list->m_id = kIdOk;
    AddChild(list);
    // The lower limits keep the list usable in a small window: a width of 30 would leave 6, and 20
    // is used.
    list->Create(12, 22, std::max(w - 24, 20), std::max(h - 60, 30), 0);
    list->AddItem("__________");
    list->AddItem("**********");
    AddBitmapButton(this, "유저인터페이스\\btn_ok", kIdOk, w - 91, h - 24);
    AddBitmapButton(this, "유저인터페이스\\btn_cancel", kIdCancel, w - 46, h - 24);
}

void UIToolTipWnd::OnDraw() { DrawBody(0, 0, nullptr); }

int UIToolTipWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    if (msg == kMsgCommand && (val1 == kIdOk || val1 == kIdCancel)) {
        g_windowMgr.RemoveWindow(this);
        return 0;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}
