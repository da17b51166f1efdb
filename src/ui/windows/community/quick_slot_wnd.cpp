// The quick-slot bar: its two slots, drags, uses and drawing.
#include "ui/windows/community/quick_slot_wnd.h"
#include "core/mode_msgs.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "ui/drag_info.h"
#include "ui/rect_info.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_messages.h"
#include "ui/windows/community/bar_clocks.h"
#include "ui/windows/community/bar_slots.h"
#include "ui/windows/community/quick_slot_msgs.h"

namespace {

using bar_slots::kItemSlot;
using bar_slots::kSkillSlot;

// Runs a two-slot bar whose m_slots are a working copy of the stored short-cut slots. Drops write
// to the store and then send kMsgReloadData, and Refresh rebuilds the copy that drawing, dragging,
// tooltips and use read. Cool-down clocks are kept apart, in the quickSlotTimers of the skill
// delays, so a drop has to move or remove them as well. OnDraw lists the skill icons it drew, and
// the clocks are then drawn from that list.
constexpr int kQuickSlotDragSource = 16;
constexpr int kQuickSlotIconY = 5, kQuickSlotIconSize = 24;
constexpr uint32_t kQuickSlotHoverColour = 0xFFB4FFB4;
constexpr char kQuickSlotBody[] = "유저인터페이스\\basic_interface\\quickslot.bmp";

CShortcutSlots& StoredQuickSlots() { return g_clientContext.ShortcutSlots(); }

}  // namespace

// Slots repeat every 29 pixels from x = 4. Within the bar, x = 0 .. 30 gives slot 0, since the
// division rounds towards zero, and x = 33 .. 58 gives slot 1. At x = 31 the column is still 0 but
// lies past 30, so the gap yields -1.
int UIQuikSlotWnd::HitTest(int x, int y) const {
    if (y > 23 || y < 0 || (x > 58 && x < m_w)) return -1;
    const int column = (x - 4) / 29;
    return x > 29 * column + 30 ? -1 : column;
}

int UIQuikSlotWnd::SlotX(int c) { return c == 0 || c == 1 ? 5 + 29 * c : -1; }

// Writes the window's place back into the record received with kMsgApplyLayout; before that
// message there is none to fill.
void UIQuikSlotWnd::StoreInfo() {
    if (!m_info) return;
    m_info->x = m_x;
    m_info->y = m_y;
    m_info->w = m_w;
    m_info->h = m_h;
}

void UIQuikSlotWnd::OnProcess() {
    const bool showsSlot = std::any_of(std::begin(m_slots), std::end(m_slots),
                                       [](const ShortcutSlot& slot) { return slot.id != 0; });
    if (showsSlot || !StoredQuickSlots().m_skillCoolDowns.empty()) Invalidate();
}

void UIQuikSlotWnd::Refresh() {
    for (int c = 0; c < kSlots; ++c) {
        const ShortcutSlot slot = StoredQuickSlots().m_extraShortcutSlots[c];
        PlayerSkillInfo skill;
        // ShownSlot also fills skill, whose level is used below when the player status gives 0 for
        // the stored id. Otherwise the value from ShownSlot stands.
        m_slots[c] = bar_slots::ShownSlot(slot, &SkillDelay::quickSlotTimers, c, &skill);
        // Unlike the short-cut bar's, a stored level above the skill's stays as it is.
        if (m_slots[c].kind == kSkillSlot && m_slots[c].id != 0 &&
            g_clientContext.PlayerStatus().GetSkillValue(slot.id) == 0)
            m_slots[c].value = int16_t(skill.m_level);
    }
}

void UIQuikSlotWnd::OnLBtnDown(int x, int y) {
    // The area right of the slots belongs to the frame's own handling. It is tested before the
    // replay check, so a replay blocks slot drags but not this.
    if (x > 59 && x < m_w) {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (g_uiReplay.IsReplayPlayback()) return;
    const int c = HitTest(x, y);
    if (c >= 0) bar_slots::BeginDrag(m_slots[c], kQuickSlotDragSource, c);
}

void UIQuikSlotWnd::OnLBtnDblClk(int x, int y) {
    const int c = HitTest(x, y);
    if (c >= 0) SendMsg(this, MsgNo(QuickSlotMsg::kUse), c, 0, 0, 0);
}

void UIQuikSlotWnd::OnRBtnDown(int x, int y) {
    const int c = HitTest(x, y);
    if (c >= 0) bar_slots::Describe(*this, m_slots[c], x, y);
}

void UIQuikSlotWnd::OnMouseHover(int x, int y) {
    const int c = HitTest(x, y);
    // Redraws when the highlighted slot changes, not on each mouse move; -1 takes the highlight
    // away.
    if (c != m_hoveredSlot) {
        m_hoveredSlot = c;
        Invalidate();
    }
    if (c < 0) return;
    const std::string text = bar_slots::Tooltip(m_slots[c], std::string(), false);
    if (text.empty() || !g_uiMode.showBalloonText) return;
    // Rounds x down to the slot's left edge so that the balloon stays put while the mouse moves
    // within it: x = 40 gives 36 / 29 = 1, hence 33.
    g_uiMode.showBalloonText(text, m_x + (x - 4) / 29 * 29 + 4, m_y - 17, 0xFFFFFFFF);
}

void UIQuikSlotWnd::OnDrop(int x, int y, DragInfo* drag) {
    if (drag) {
        const int column = HitTest(x, y);
        if (drag->m_kind == kDragSkill)
            DropSkill(column, *drag);
        else
            DropItem(column, *drag);
    }
    // Sent even without a drag record, and after the drop has finished reading the record.
    g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
}

void UIQuikSlotWnd::DropSkill(int column, const DragInfo& drag) {
    const int skillId = drag.m_id;
    // A drag from the short-cut bar names one of that bar's slots: none of this bar's.
    const int source = drag.m_source == kQuickSlotDragSource ? drag.m_value2 : -1;
    SkillDelay* delay = bar_clocks::FindDelay(bar_clocks::DelayIdOf(skillId));
    // Dropped outside the slots: this empties the source slot if the drag began on this bar, and
    // does nothing for a drag from elsewhere.
    if (column < 0) {
        if (source < 0 || source >= kSlots) return;
        if (delay) bar_clocks::RemoveClockAt(delay->quickSlotTimers, source);
        StoredQuickSlots().SetExtraShortcutSlot(kSkillSlot, 0, 0, source);
        SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
        Invalidate();
        return;
    }
    const PlayerSkillInfo skill = g_clientContext.SkillLists().GetSkill(skillId);
    // An unknown or unlearned skill leaves the target slot as it was.
    if (!skill.m_isValid || skill.m_level == 0) return;
    StoredQuickSlots().SetExtraShortcutSlot(kSkillSlot, skillId, drag.m_level, column);
    // The clock of whatever held the target goes before this skill's own clock moves there.
    // Dropping a slot onto itself keeps its clock.
    if (column != source) bar_clocks::RemoveFirstClockAt(&SkillDelay::quickSlotTimers, column);
    if (delay && bar_clocks::Runs(*delay, g_uiInput.Now())) {
        std::vector<CoolTimeSlot>& clocks = delay->quickSlotTimers;
        if (CoolTimeSlot* moved = bar_clocks::FindClock(clocks, source)) {
            // Index and x must change together: from slot 0 to slot 1 the clock gets index 1 and x
            // = 34.
            moved->m_index = column;
            moved->m_x = SlotX(column);
        } else {
            const int x = SlotX(column);
            const auto atX = std::find_if(clocks.begin(), clocks.end(),
                                          [x](const CoolTimeSlot& clock) { return clock.m_x == x; });
            if (atX != clocks.end()) clocks.erase(atX);
        }
    }
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
    Invalidate();
}

void UIQuikSlotWnd::DropItem(int column, const DragInfo& drag) {
    InventoryItem item;
    if (!bar_slots::DroppedItem(drag.m_id, &item) || column < 0) return;
    // Stores the item's own id rather than the drag's, because OnDraw looks the held item up by
    // that id.
    StoredQuickSlots().SetExtraShortcutSlot(kItemSlot, item.GetItemId(), 0, column);
    bar_clocks::RemoveFirstClockAt(&SkillDelay::quickSlotTimers, column);
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
    Invalidate();
}

void UIQuikSlotWnd::OnDraw() {
    DrawBody(0, 0, kQuickSlotBody);
    if (m_hoveredSlot >= 0)
        FillRect(29 * m_hoveredSlot + 5, kQuickSlotIconY, kQuickSlotIconSize, kQuickSlotIconSize,
                 kQuickSlotHoverColour);
    std::vector<BarSkillSlot>& drawn = StoredQuickSlots().m_quickSlotBarSkills;
    // The list lives in the shared store, so it is emptied before each drawing; otherwise icons
    // from the last one would keep their clocks.
    drawn.clear();
    for (int c = 0; c < kSlots; ++c) {
        const ShortcutSlot& slot = m_slots[c];
        const int x = SlotX(c);
        if (slot.id == 0) continue;
        if (slot.kind == kSkillSlot) {
            const PlayerSkillInfo skill = g_clientContext.SkillLists().GetSkill(slot.id);
            // A skill that is no longer valid gets neither an icon nor an entry in the list, and
            // so no clock.
            if (!skill.m_isValid) continue;
            bar_slots::DrawSkillIcon(*this, x, kQuickSlotIconY, skill, false);
            drawn.push_back({slot.id, c, x, kQuickSlotIconY});
            if (slot.value != 0) bar_slots::DrawLevel(*this, x + 14, 20, slot.value);
            continue;
        }
        bool found = false;
        const InventoryItem item = bar_slots::HeldItem(slot.id, &found);
        // An item no longer held leaves the slot looking empty, though m_slots keeps its id and
        // the icon returns once the item is held again.
        if (found) DrawItemWithCount(x, kQuickSlotIconY, item, false, false);
    }
    bar_clocks::DrawClocks(&SkillDelay::quickSlotTimers, drawn, 0, m_x, m_y);
}

int UIQuikSlotWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgReloadData:
            Refresh();
            Invalidate();
            return 0;
        case kMsgApplyLayout:
            // The record is kept by pointer for StoreInfo, so it must outlive its use here. An
            // invalid one is reset before its position is read.
            m_info = reinterpret_cast<WndInfo*>(val1);
            if (!m_info) return 0;
            if (!m_info->IsValid()) m_info->Reset();
            SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
            Move(m_info->x, m_info->y);
            return 0;
        case MsgNo(QuickSlotMsg::kUse):
            // The range is checked here because the slot number arrives as a message value, not
            // just from HitTest.
            if (val1 >= 0 && val1 < kSlots) bar_slots::UseSlot(m_slots[val1], false);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
