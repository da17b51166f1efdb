// The pick lists' shared base: rows of 32 pixels under the title, scrolled by whole rows, a click
// selecting and a double click answering; the identify list's own answer and replay block.
#include "core/msg_text_ids.h"
#include "ui/windows/items/item_pick_list_wnds.h"

#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/tagged_records.h"
#include "platform/le_bytes.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/row_scroll.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_parts.h"
#include "ui/windows/items/item_name_parts.h"
#include "ui/windows/items/item_pick_list_msgs.h"

namespace {

// Runs a scrolled list of candidates from its first entry to its answer. Entries come in through
// SendMsg, which has UpdateScroll fit the scroll bar to them; OnDraw and EntryAt both work from
// m_firstRow, so what is drawn and what is clicked agree. A click sets m_selected, and ok or
// cancel goes through OnCommand, which records the event, calls the virtual answer and deletes the
// window. GetReplayState and RestoreState carry the list through a replay as the packet that made
// it.
constexpr int kPickRowHeight = 32, kPickRowsTop = 34, kPickTitleHeight = 16, kPickMaxWheelStep = 3;
constexpr size_t kPickPacketHead = 4;
constexpr char kPickButtons[] = "유저인터페이스\\";

}  // namespace

UIItemIdentifyWnd::UIItemIdentifyWnd() : m_title(GetMsgStr(msg_texts::kIdentifyTitle)) {}

void UIItemIdentifyWnd::StoreInfo() { StoreWindowRect(*this, m_info); }

void UIItemIdentifyWnd::OnCreate(int w, int h) {
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - 15, kPickRowsTop, UIScrollBar::kVertical, h - 55);
    AddBitmapButton(this, std::string(kPickButtons) + "btn_ok", kIdOk, w - 92, h - 24);
    AddBitmapButton(this, std::string(kPickButtons) + "btn_cancel", kIdCancel, w - 46, h - 24);
    m_okId = kIdOk;
    // Entries may have been added before the bar existed, so the range is set once here.
    UpdateScroll();
}

void UIItemIdentifyWnd::UpdateScroll() {
    // The bar is null until OnCreate has run; messages that refresh the list before then are
    // harmless.
    if (!m_scrollBar) return;
    const int entries = int(m_entries.size());
    // Rounds up so that a part-filled row counts: 5 entries in 2 columns give (5 + 1) / 2 = 3
    // rows.
    const int totalRows = (entries + m_columns - 1) / m_columns;
    m_scrolling = SetRowScroll(*m_scrollBar, totalRows, m_visibleRows, m_firstRow) ? 1 : 0;
}

int UIItemIdentifyWnd::EntryAt(int x, int y) const {
    // With four visible rows the accepted y runs from 34 to 161, and x from 4 to m_w - 14, which
    // leaves out the scroll bar's strip.
    if (x > m_w - 14 || x <= 3 || y <= kPickRowsTop - 1 ||
        y >= m_visibleRows * kPickRowHeight + kPickRowsTop || m_entries.empty())
        return -1;
    // At first row 2 and y 100, (100 - 34) / 32 is 2, so with one column the entry is 4. A visible
    // row past the end of the list gives -1.
    const int entry = m_firstRow * m_columns + (y - kPickRowsTop) / kPickRowHeight * m_columns;
    return entry < int(m_entries.size()) ? entry : -1;
}

const InventoryItem* UIItemIdentifyWnd::Selected() const {
    // The pointer leads into m_entries, so it holds only until the list is next changed.
    return m_selected >= 0 && size_t(m_selected) < m_entries.size() ? &m_entries[size_t(m_selected)]
                                                                    : nullptr;
}

void UIItemIdentifyWnd::OnDraw() {
    DrawBody(DrawTitleBar(1, m_title.c_str(), 0), 0, nullptr);
    DrawButtonBar(2, 0, 1);
    const size_t first = size_t(m_firstRow * m_columns);
    const size_t end = std::min(m_entries.size(), first + size_t(m_visibleRows * m_columns));
    for (size_t entry = first; entry < end; ++entry) {
        // Counted from the first visible row and without the title offset, which DrawRow and the
        // selection bar add themselves.
        const int y = kPickRowHeight * int((entry - first) / size_t(m_columns));
        // Filled before the row is drawn, so that the icon and name lie on top of it.
        if (int(entry) == m_selected) FillRect(5, y + 31, m_w - 24, 30, ColorChipArgb(6, 2));
        DrawRow(entry, y);
    }
}

void UIItemIdentifyWnd::DrawRow(size_t entry, int y) {
    DrawItemIcon(8, y + kPickRowsTop, m_entries[entry], false);
    DrawItemName(*this, 40, y + kPickRowsTop, m_entries[entry], 0, 0, 0, false);
}

void UIItemIdentifyWnd::OnLBtnDown(int x, int y) {
    if (y <= kPickTitleHeight) return UIFrameWnd::OnLBtnDown(x, y);
    // In playback the selection comes from the recorded command, not from the mouse.
    if (g_uiReplay.IsReplayPlayback()) return;
    const int entry = EntryAt(x, y);
    if (entry == m_selected) return;
    // A click below the last entry gives -1 and so clears the selection.
    m_selected = entry;
    Invalidate();
}

void UIItemIdentifyWnd::OnLBtnDblClk(int x, int y) {
    // Selecting first makes the ok act on the row under the pointer; on empty row space the
    // selection becomes -1 and the ok is ignored.
    OnLBtnDown(x, y);
    SendMsg(this, kMsgCommand, kIdOk, 0, 0, 0);
}

void UIItemIdentifyWnd::OnWheel(int delta) {
    if (!m_scrolling) return;
    // At most three rows, and one less than are visible, so a row of the old view stays in sight:
    // four visible rows give a step of 3.
    const int step = std::min(m_visibleRows - 1, kPickMaxWheelStep);
    SendMsg(m_scrollBar, kCtlScrollV, delta < 0 ? step : -step, 0, 0, 0);
}

void UIItemIdentifyWnd::Scroll(int firstRow) {
    // The value may be out of range, such as -3 after a page up from the top; UpdateScroll clamps
    // it before the redraw.
    m_firstRow = firstRow;
    UpdateScroll();
    Invalidate();
}

int UIItemIdentifyWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                               intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val2, val3, val4); return 0;
        case kCtlScrollV: Scroll(m_firstRow + int(val1)); return 0;
        case kCtlPageUpV: Scroll(m_firstRow - m_visibleRows + 1); return 0;
        case kCtlPageDownV: Scroll(m_firstRow + m_visibleRows - 1); return 0;
        case MsgNo(ItemPickListMsg::kAdd):
            AddEntry(val1, val2);
            SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
            return 0;
        case MsgNo(ItemPickListMsg::kValue): TakeValue34(val1); return 0;
        case kMsgRefresh:
            UpdateScroll();
            Invalidate();
            return 0;
        case MsgNo(ItemPickListMsg::kClear):
            // The old index would point at a different candidate once new entries arrive. The bar
            // follows at the next refresh, which adding an entry also brings.
            m_entries.clear();
            m_selected = -1;
            return 0;
        case kMsgApplyReplayState:
            if (val1 && val2 > 0)
                RestoreState(std::span(reinterpret_cast<const uint8_t*>(val1), size_t(val2)));
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIItemIdentifyWnd::OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4) {
    if (id != kIdOk && id != kIdCancel) return;
    // Takes the selection that was recorded as the event's third value below, so playback answers
    // with the same row.
    if (g_uiReplay.IsReplayPlayback()) m_selected = int32_t(val3);
    RecordUIEvent(id, int(val2), m_selected, int(val4));
    // Read before the answer, so that nothing of this window is needed between answering and
    // deleting it.
    const int windowId = m_id;
    if (id == kIdOk) {
        // The order matters: AnswerOk overrides use the selection without testing it. Without a
        // selection, or when the answer is refused, the window stays open.
        if (!Selected() || !AnswerOk()) return;
    } else {
        AnswerCancel();
    }
    g_windowMgr.DeleteWindow(windowId);
}

void UIItemIdentifyWnd::AddEntry(intptr_t, intptr_t val2) {
    m_entries.push_back(g_clientContext.ItemLists().GetInventoryItem(int(val2)));
}

bool UIItemIdentifyWnd::AnswerOk() {
    g_uiMode.SendModeMsg(mode_msgs::kIdentifyItem, Selected()->m_itemIndex, 0, 0, 0);
    return true;
}

void UIItemIdentifyWnd::AnswerCancel() { g_uiMode.SendModeMsg(mode_msgs::kIdentifyItem, -1, 0, 0, 0); }

void UIItemIdentifyWnd::TakeValue34(intptr_t value) {
    // The value is a pointer to the saved place; it is kept so that StoreInfo can write the
    // window's rectangle back.
    m_info = ApplyWindowRecord(*this, reinterpret_cast<WndInfo*>(value));
}

std::vector<uint8_t> UIItemIdentifyWnd::GetReplayState() {
    std::vector<uint8_t> packet;
    AppendU16(packet, m_packetId);
    // The length field counts the four head bytes as well: three entries give 4 + 2 * 3 = 10.
    AppendU16(packet, uint16_t(kPickPacketHead + 2 * m_entries.size()));
    for (const InventoryItem& entry : m_entries) AppendU16(packet, uint16_t(entry.m_itemIndex));
    std::vector<uint8_t> out;
    AppendTagged(out, m_stateTag);
    // For the identify list the tags are 22300 to open, 22303 for the packet and 22301 to close.
    AppendTagged(out, uint16_t(m_stateTag + 3), packet);
    AppendTagged(out, uint16_t(m_stateTag + 1));
    return out;
}

// The rebuilt list packet goes to its handler only when it is that packet and its length field is
// its own size: the handler counts the indexes by that field.
void UIItemIdentifyWnd::RestoreState(std::span<const uint8_t> block) {
    WalkTaggedBlock(block, m_stateTag, uint16_t(m_stateTag + 1), [this](const TaggedRecord& record) {
        const std::span<const uint8_t> packet = record.payload;
        // Returning leaves only this record; the walk goes on to the next one.
        if (record.tag != m_stateTag + 3 || packet.size() < kPickPacketHead) return;
        // Both fields are read low byte first, so the bytes 10 and 0 make a length of 10.
        if ((packet[0] | packet[1] << 8) != m_packetId || size_t(packet[2] | packet[3] << 8) != packet.size())
            return;
        g_uiMode.ReplayServerPacket(packet);
    });
}
