// The short-cut bar: its slots, rows, drags, uses and drawing.
#include "ui/windows/community/shortcut_wnd.h"
#include "core/mode_msgs.h"
#include "ui/windows/community/shortcut_msgs.h"

#include <algorithm>
#include <string>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "ui/controls/button.h"
#include "ui/controls/resizer.h"
#include "ui/drag_info.h"
#include "ui/rect_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/bar_clocks.h"
#include "ui/windows/community/bar_slots.h"

namespace {

using bar_slots::kItemSlot;
using bar_slots::kSkillSlot;

// Runs a bar of skill and item slots that can be dragged, dropped, used and resized by rows. The
// stored slots are shared data; m_slots holds the copies to show, which Refresh rebuilds on each
// reload message, so code that changes a stored slot sends that message afterwards. HitTest
// returns only the column and leaves the row in the shared page value, which is why handlers call
// it before they read ShortcutPage. A slot number is column plus kColumns times row. Cooldown
// clocks are kept per skill delay and have to follow the slots when skills are dropped.
constexpr int kShortcutCloseId = 160, kShortcutFromHotKey = 3, kShortcutFromGrip = 7;
constexpr int kShortcutDragSource = 7, kShortcutHotKeyList = 0;
constexpr int kShortcutGripSize = 14, kShortcutGripDirection = 7, kShortcutIconSize = 24;
constexpr uint32_t kShortcutGripColour = 0xFFFF00FF, kShortcutHoverColour = 0xFFB4FFB4;
constexpr char kShortcutRowPicture[] = "유저인터페이스\\basic_interface\\shortitem_bg.bmp";

// Slots are 29 pixels apart, so column 2 starts at 5 + 58 = 63.
int ShortcutSlotX(int n) { return 5 + 29 * (n % UIShortCutWnd::kColumns); }
int ShortcutSlotY(int n) { return 4 + UIShortCutWnd::kRowHeight * (n / UIShortCutWnd::kColumns); }

CShortcutSlots& StoredShortcuts() { return g_clientContext.ShortcutSlots(); }
int ShortcutPage() { return StoredShortcuts().m_shortcutPage; }

}  // namespace

int UIShortCutWnd::HitTest(int x, int y) {
    // Outside the slots the stored page keeps its last row, so a caller must test the returned
    // column before using the page.
    if (y <= 3 || y >= m_shownRows * kRowHeight || x <= 3 || x >= 262) {
        m_hoveredRow = -1;
        return -1;
    }
    const int row = (y - 4) / kRowHeight;
    StoredShortcuts().m_shortcutPage = uint8_t(row);
    // The strip below a row's slots clears only the hovered row; page and column are still set, so
    // hover effects stop there while the column result stands.
    m_hoveredRow = y > kRowHeight * row + 30 ? -1 : row;
    const int column = (x - 4) / 29;
    // Each 29 pixel step has 27 pixels that count and a gap of 2: x 4 to 30 is column 0, 31 and 32
    // give -1, and 33 starts column 1.
    return x > 29 * column + 30 ? -1 : column;
}

bool UIShortCutWnd::SlotPosition(int n, int* x, int* y) const {
    // Slots in rows that are not shown have no position; -1 for both coordinates matches no
    // visible slot.
    if (n < 0 || n >= kSlots || n / kColumns >= m_shownRows) {
        *x = *y = -1;
        return false;
    }
    *x = ShortcutSlotX(n);
    *y = ShortcutSlotY(n);
    return true;
}

void UIShortCutWnd::OnCreate(int, int) {
    if (UIWindow* close = MakeCloseButton("F12", 0)) close->Move(m_w - 10, 0);
    std::fill(std::begin(m_slots), std::end(m_slots), ShortcutSlot());
    m_resizer = new UIResizer;
    m_resizer->Create(kShortcutGripSize, kShortcutGripSize);
    m_resizer->SetBitmap("유저인터페이스\\btn_resize.bmp");
    m_resizer->SetDirection(kShortcutGripDirection);
    m_resizer->SetColors(kShortcutGripColour, kShortcutGripColour);
    m_resizer->Move(m_w - 15, m_h - 15);
    AddChild(m_resizer);
    // Fills the slots just cleared from the stored ones, through the same path as later reloads.
    SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
}

void UIShortCutWnd::StoreInfo() {
    // There is nowhere to save to until kMsgApplyLayout has handed over the layout record.
    if (!m_info) return;
    m_info->x = m_x;
    m_info->y = m_y;
    m_info->w = m_w;
    m_info->h = m_h;
}

void UIShortCutWnd::SetShow(int flag) {
    UIFrameWnd::SetShow(flag);
    if (!flag) {
        g_windowMgr.RemoveWindowRect(this);
        return;
    }
    // Brings the shown copies up to date before the window is painted again.
    SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    Invalidate();
    g_windowMgr.UpdateWindowRect(this);
}

void UIShortCutWnd::OnProcess() {
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    // The mouse is in screen coordinates and HitTest wants window ones. This also rewrites the
    // shared page on each pass over a slot, so handlers must not rely on a page from an earlier
    // event.
    m_hoveredColumn = HitTest(mouse.x - m_x, mouse.y - m_y);
    // Repaints even when the hover has not changed, so the clocks drawn in OnDraw are painted anew
    // too.
    Invalidate();
}

void UIShortCutWnd::Refresh() {
    CShortcutSlots& stored = StoredShortcuts();
    for (int i = 0; i < kSlots; ++i) {
        // A copy, because SetShortcutSlot below may change the stored entry while its old values
        // are still being compared.
        const ShortcutSlot slot = stored.m_shortcutSlots[i];
        PlayerSkillInfo skill;
        m_slots[i] = bar_slots::ShownSlot(slot, &SkillDelay::shortcutTimers, i, &skill);
        if (m_slots[i].kind != kSkillSlot || m_slots[i].id == 0) continue;
        // With a skill value of 0 the current level is shown and the stored slot is left alone.
        // Otherwise only a level that is too high is corrected: stored 10 with the skill at 7
        // becomes 7, while stored 3 stays 3.
        if (g_clientContext.PlayerStatus().GetSkillValue(slot.id) == 0) {
            m_slots[i].value = int16_t(skill.m_level);
        } else if (skill.m_level < slot.value) {
            // The stored level is one the skill no longer has: the server hears of the lower one.
            m_slots[i].value = int16_t(skill.m_level);
            stored.SetShortcutSlot(kSkillSlot, slot.id, skill.m_level, i);
        }
    }
}

void UIShortCutWnd::UseSlot(int n) {
    // The number comes from a message's column and row, so it is checked before it indexes the
    // slots.
    if (n >= 0 && n < kSlots) bar_slots::UseSlot(m_slots[n], true);
}

void UIShortCutWnd::OnLBtnDown(int x, int y) {
    // The top and left edges and the strip right of the slots belong to the frame's own mouse
    // handling.
    if (x >= 265 || x < 4 || y < 4) {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    if (g_uiReplay.IsReplayPlayback()) return;
    const int column = HitTest(x, y);
    if (column < 0) return;
    const int n = column + kColumns * ShortcutPage();
    // The source number and the slot index travel with the drag; DropSkill uses them to recognise
    // a skill that came from this bar.
    bar_slots::BeginDrag(m_slots[n], kShortcutDragSource, n);
}

void UIShortCutWnd::OnLBtnDblClk(int x, int y) {
    const int column = HitTest(x, y);
    if (column >= 0) SendMsg(this, MsgNo(ShortcutMsg::kUse), column, ShortcutPage(), 0, 0);
}

void UIShortCutWnd::OnRBtnDown(int x, int y) {
    if (x >= 265) return;
    const int column = HitTest(x, y);
    if (column < 0) return;
    bar_slots::Describe(*this, m_slots[column + kColumns * ShortcutPage()], x, y);
}

void UIShortCutWnd::OnMouseHover(int x, int y) {
    const int column = HitTest(x, y);
    if (column != m_hoveredColumn) {
        m_hoveredColumn = column;
        Invalidate();
    }
    if (m_hoveredColumn < 0 || m_hoveredRow < 0) return;
    const int n = m_hoveredColumn + kColumns * m_hoveredRow;
    const HotKeyInfo key = g_clientContext.ChatMacros().GetHotKey(kShortcutHotKeyList, n);
    const std::string keyText = key.secondText.empty() ? std::string() : key.firstText;
    const std::string text = bar_slots::Tooltip(m_slots[n], keyText, true);
    if (!g_uiMode.showBalloonText) return;
    // The balloon's x snaps to the column: x 70 gives 66 / 29 * 29 + 4 = 62, so it does not slide
    // along with the pointer inside a slot.
    g_uiMode.showBalloonText(text, m_x + (x - 4) / 29 * 29 + 4, m_y - 17, 0xFFFFFFFF);
}

void UIShortCutWnd::OnDrop(int x, int y, DragInfo* drag) {
    if (drag) {
        const int column = HitTest(x, y);
        const int row = ShortcutPage();
        if (drag->m_kind == kDragSkill)
            DropSkill(column, row, *drag);
        else
            DropItem(column, row, *drag);
    }
    // Sent whether or not the drop was accepted, so a refused one ends the drag as well.
    g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
}

void UIShortCutWnd::DropSkill(int column, int row, const DragInfo& drag) {
    const int skillId = drag.m_id;
    // A drag from the quick-slot bar names one of that bar's slots: none of this bar's.
    const int source = drag.m_source == kShortcutDragSource ? drag.m_value2 : -1;
    // A skill from this bar dropped on no column is taken off the bar. From any other source there
    // is no slot to empty and nothing happens.
    if (column < 0) {
        if (source < 0 || source >= kSlots) return;
        if (SkillDelay* delay = bar_clocks::FindDelay(bar_clocks::DelayIdOf(skillId)))
            bar_clocks::RemoveClockAt(delay->shortcutTimers, source);
        // Id 0 marks an empty slot, which Refresh and OnDraw skip.
        StoredShortcuts().SetShortcutSlot(kSkillSlot, 0, 0, source);
        SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
        Invalidate();
        return;
    }
    const int n = column + kColumns * row;
    const PlayerSkillInfo skill = g_clientContext.SkillLists().GetSkill(skillId);
    // Checked before anything is stored, so an unknown or unlearned skill leaves the slot's
    // content in place.
    if (!skill.m_isValid || skill.m_level == 0) return;
    StoredShortcuts().SetShortcutSlot(kSkillSlot, skillId, drag.m_level, n);
    // The clock of the slot's former content must go, but a skill dropped back on its own slot
    // keeps its clock. This may shorten the vector searched below, so it has to come before the
    // iterator is taken.
    if (n != source) bar_clocks::RemoveFirstClockAt(&SkillDelay::shortcutTimers, n);
    SkillDelay* delay = bar_clocks::FindDelay(bar_clocks::DelayIdOf(skillId));
    int x = 0, y = 0;
    // The y coordinate serves below as the mark of a row when clocks are compared.
    SlotPosition(n, &x, &y);
    if (delay && bar_clocks::Runs(*delay, g_uiInput.Now())) {
        std::vector<CoolTimeSlot>& clocks = delay->shortcutTimers;
        const auto inRow =
            std::find_if(clocks.begin(), clocks.end(), [y](const CoolTimeSlot& c) { return c.m_y == y; });
        if (CoolTimeSlot* moved = bar_clocks::FindClock(clocks, source)) {
            // A clock from the source slot is reused if it lies in the target row; failing that,
            // another clock of this delay in that row is taken. Moving from column 2 to column 5
            // within a row changes the clock's x from 63 to 150.
            CoolTimeSlot* taker = moved->m_y == y ? moved : inRow != clocks.end() ? &*inRow : nullptr;
            if (taker) {
                taker->m_index = n;
                taker->m_x = x;
                taker->m_y = y;
            } else if (!bar_clocks::FindClock(clocks, n)) {
                // The target row has no clock of this delay, so one is added and the source keeps
                // its own. The start is worked back from the end: a total of 5000 ending at 90000
                // started at 85000.
                clocks.emplace_back(n, x, y, delay->total, delay->endTime - delay->total, 0, 0);
            }
        } else if (inRow != clocks.end()) {
            clocks.erase(inRow);
        }
    }
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
    Invalidate();
}

void UIShortCutWnd::DropItem(int column, int row, const DragInfo& drag) {
    InventoryItem item;
    // An item that can't be found or a drop beside the columns changes nothing; unlike a skill, an
    // item is not taken off the bar this way.
    if (!bar_slots::DroppedItem(drag.m_id, &item) || column < 0) return;
    const int n = column + kColumns * row;
    StoredShortcuts().SetShortcutSlot(kItemSlot, item.GetItemId(), 0, n);
    // The slot may have held a skill whose clock would otherwise run on over the item.
    bar_clocks::RemoveFirstClockAt(&SkillDelay::shortcutTimers, n);
    SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
    Invalidate();
}

void UIShortCutWnd::OnDraw() {
    const CBitmapRes* rowPicture = LoadUIBitmap(kShortcutRowPicture);
    for (int i = 0; i < m_shownRows; ++i)
        if (rowPicture) DrawBitmap(0, kRowHeight * i, rowPicture, 0);
    if (m_hoveredRow >= 0 && m_hoveredColumn >= 0)
        FillRect(29 * m_hoveredColumn + 5, kRowHeight * ShortcutPage() + 5, kShortcutIconSize,
                 kShortcutIconSize, kShortcutHoverColour);
    std::vector<BarSkillSlot>& drawn = StoredShortcuts().m_shortcutBarSkills;
    // The list is rebuilt on each draw, so it names just the skills visible now; DrawClocks gets
    // it together with the timers.
    drawn.clear();
    for (int n = 0; n < m_shownRows * kColumns; ++n) {
        const ShortcutSlot& slot = m_slots[n];
        const int x = ShortcutSlotX(n), y = ShortcutSlotY(n);
        if (slot.id == 0) continue;
        if (slot.kind == kSkillSlot) {
            const PlayerSkillInfo skill = g_clientContext.SkillLists().GetSkill(slot.id);
            if (!skill.m_isValid) continue;
            bar_slots::DrawSkillIcon(*this, x, y, skill, true);
            drawn.push_back({slot.id, n, x, y});
            if (slot.value != 0) bar_slots::DrawLevel(*this, x + 14, y + 15, slot.value);
            continue;
        }
        bool found = false;
        const InventoryItem item = bar_slots::HeldItem(slot.id, &found);
        if (found) DrawItemWithCount(x, y, item, false, false);
    }
    for (int row = 0; row < m_shownRows; ++row)
        TextOut(m_w - 13, kRowHeight * row + 12, std::to_string(row + 1).c_str(), 0, 0, 12, 0);
    // Comes after the icons, so the clocks are painted over them.
    bar_clocks::DrawClocks(&SkillDelay::shortcutTimers, drawn, m_shownRows * kRowHeight + 4, m_x, m_y);
}

void UIShortCutWnd::FitRows() {
    // Without a change of height there is nothing to resize. Otherwise the grip has to move too,
    // as it sits in the bottom right corner.
    if (m_shownRows * kRowHeight == m_h) return;
    Resize(m_w, m_shownRows * kRowHeight);
    if (m_resizer) m_resizer->Move(m_w - 15, m_h - 15);
}

void UIShortCutWnd::AddRow(int shownFlag) {
    // A hidden bar is only shown again, with the rows it had; a row is added only when it is
    // already visible.
    if (m_shownRows >= 1 && shownFlag == 0) {
        g_windowMgr.ShowWindow(window_ids::kShortCutWnd, 1);
        return;
    }
    // Past the maximum the bar hides and falls back to one row. With a maximum of 4, repeated
    // presses go 1, 2, 3, 4, hidden, and the next one shows a single row.
    if (++m_shownRows > m_maxRows) {
        m_shownRows = 1;
        g_windowMgr.ShowWindow(window_ids::kShortCutWnd, 0);
    }
    FitRows();
}

void UIShortCutWnd::FollowGrip(int height) {
    // A negative height stands for one row more. Otherwise the division drops fractions toward
    // zero, so the grip must move a whole row height, up or down, before the count changes.
    const int delta = height < 0 ? kRowHeight : height - m_h;
    m_shownRows = std::clamp(m_shownRows + delta / kRowHeight, 1, m_maxRows);
    FitRows();
}

int UIShortCutWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kShortcutCloseId) g_windowMgr.ShowWindow(window_ids::kShortCutWnd, 0);
            return 0;
        case MsgNo(ShortcutMsg::kResize):
            if (val1 == kShortcutFromHotKey) AddRow(int(val2));
            if (val1 == kShortcutFromGrip) FollowGrip(int(val3));
            return 0;
        case kMsgReloadData:
            Refresh();
            Invalidate();
            return 0;
        case kMsgApplyLayout: {
            // The pointer is kept for StoreInfo to write back to, so the record has to outlive its
            // use by this window.
            m_info = reinterpret_cast<WndInfo*>(val1);
            if (!m_info) return 0;
            if (!m_info->IsValid()) m_info->Reset();
            Resize(m_w, m_info->h);
            // The saved height decides the row count, rounded down and held between 1 and
            // m_maxRows.
            m_shownRows = std::clamp(m_info->h / kRowHeight, 1, m_maxRows);
            if (m_resizer) m_resizer->Move(m_w - 15, m_h - 15);
            SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
            Move(m_info->x, m_info->y);
            return 0;
        }
        // Column in val1, row in val2, the order in which the double click sends them.
        case MsgNo(ShortcutMsg::kUse): UseSlot(int(val2) * kColumns + int(val1)); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
