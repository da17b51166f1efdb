// The party-booking search list's rows: drawing, hit testing, selection and scrolling.
#include <algorithm>

#include "context/client_context.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/control_support.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_messages.h"
#include "ui/windows/community/seek_party_list_wnd.h"

namespace {

// Draws the shown bookings and turns clicks, double clicks and the wheel into a selection or a new
// first row. Rows are known by their position in the shared map's key order, so OnDraw, HitTestRow
// and m_selected must all count from its beginning, with m_firstRow as the offset of the top row.
// UpdateScroll keeps m_firstRow in range and passes it to the scroll bar. A double click sets the
// selection first and then sends this window the entry command, which acts on that selection.
constexpr int kListRowsTop = 120, kListFirstRowY = 125, kListRowHeight = 40, kListRowLeft = 20,
              kListRowWidth = 510;
constexpr uint32_t kListRowEdge = 0xCECECE, kListRowFill = 0xFFFFFF, kListRowSelected = 0xEF9C73;
constexpr int kListWheelRows = 3, kListEntryActionId = 340;
constexpr char kListMoreBitmap[] = "유저인터페이스\\basic_interface\\more_info.bmp";

const std::map<int32_t, PartyBookingEntry>& ListShown() { return BookingData().m_shownEntries; }

}  // namespace

void UISeekPartyListWnd::OnDraw() {
    DrawBookingTitle();
    if (m_minimised) return;
    FillRect(0, 17, m_w, m_h - 38, ColorChipArgb(2, 2));
    const auto& shown = ListShown();
    const int count = int(shown.size());
    int position = 0, row = 0;
    // Entries above the first row are walked only to keep the position count right. With
    // m_firstRow 2 and nine entries, positions 2 to 6 are drawn, at y 125 to 285 in steps of 40.
    for (auto entry = shown.begin(); entry != shown.end() && row < kVisibleRows; ++entry, ++position) {
        if (position < m_firstRow) continue;
        const int y = kListFirstRowY + kListRowHeight * row++;
        const PartyBookingEntry& e = entry->second;
        // The more row sits last, so the entry before it is the last booking.
        const bool last = e.m_more ? position == count - 2 : position == count - 1;
        // The edge colour goes down first and the fill covers all but a thin border. For y 125 the
        // edge spans 124 to 163 and the fill 125 to 163; the last booking's fill ends at 162,
        // which leaves its closing line visible.
        FillRect(kListRowLeft, y - 1, kListRowWidth, kListRowHeight, ColourRefToArgb(kListRowEdge));
        FillRect(kListRowLeft + 1, y, kListRowWidth - 2, last ? 38 : 39, ColourRefToArgb(kListRowFill));
        if (e.m_more) {
            DrawBitmap(22, y + 1, LoadUIBitmap(kListMoreBitmap), 1);
            // The more row has no booking columns and gets no selection colour, although
            // HitTestRow can still return it.
            continue;
        }
        if (position == m_selected)
            FillRect(kListRowLeft, y - 1, kListRowWidth, kListRowHeight, ColourRefToArgb(kListRowSelected));
        TextOut(22, y + 2, e.m_time.c_str(), 0, 0, 12, 0);
        // The cut at 130 pixels ends the name by x 206, before the level range starts at 215.
        TextOut(76, y + 2, CutTextToWidth(e.m_name.c_str(), 130, 0, 12, 0), 0, 0, 12, 0);
        TextOut(215, y + 2, e.m_levelRange.c_str(), 0, 0, 12, 0);
        TextOut(280, y + 2, e.m_location.c_str(), 0, 0, 12, 0);
        TextOut(22, y + 22, e.m_jobs.c_str(), 0, 0, 12, 0);
    }
    UpdateScroll();
    DrawButtonBar(0, 0, 1);
    // The footer sits on the button bar, so it is drawn rather than a control of the body's colour.
    TextOut(100, m_h - 20, GetMsgStr(msg_texts::kListTalkMsg), 0, 0, 12, 0);
}

int UISeekPartyListWnd::HitTestRow(int x, int y) const {
    if (x < kListRowLeft || x > m_w - kListRowLeft || y < kListRowsTop || y > m_h - 30) return -1;
    // For example, y 205 with m_firstRow 2 gives 85 / 40 = 2, so position 4.
    const int position = m_firstRow + (y - kListRowsTop) / kListRowHeight;
    return position < int(ListShown().size()) ? position : -1;
}

void UISeekPartyListWnd::OnLBtnDown(int x, int y) {
    // Only clicks above the rows reach the frame's own handling; the rest are taken as row clicks.
    if (y < kListRowsTop) {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const int hit = HitTestRow(x, y);
    // A click that hits no row gives -1, which clears the selection.
    if (hit == m_selected) return;
    m_selected = hit;
    Invalidate();
}

void UISeekPartyListWnd::OnLBtnDblClk(int x, int y) {
    if (y < kListRowsTop) return;
    OnLBtnDown(x, y);
    // The whisper button sends the same id, so both end in ActOnEntry. On empty space the
    // selection is -1 by now and nothing happens.
    SendMsg(this, kMsgCommand, kListEntryActionId, 0, 0, 0);
}

void UISeekPartyListWnd::OnWheel(int delta) {
    if (!m_scrollBar || int(ListShown().size()) <= kVisibleRows) return;
    // The step stays below a full page so that some rows remain in view. A negative delta moves
    // towards the end of the list.
    const int rows = std::min(kVisibleRows - 1, kListWheelRows);
    SendMsg(m_scrollBar, kCtlScrollV, delta < 0 ? rows : -rows, 0, 0, 0);
}

int UISeekPartyListWnd::ScrollBy(int rows) {
    const int before = m_firstRow;
    m_firstRow += rows;
    // The clamp runs before the comparison, so the result is the distance really moved. With nine
    // entries and first row 3, asking for 3 gives 6, clamped to 4, and returns 1.
    UpdateScroll();
    if (m_firstRow != before) Invalidate();
    return m_firstRow - before;
}

void UISeekPartyListWnd::UpdateScroll() {
    const int lines = int(ListShown().size());
    if (lines > kVisibleRows) {
        m_firstRow = std::clamp(m_firstRow, 0, lines - kVisibleRows);
        if (m_scrollBar) {
            m_scrollBar->SetRange(lines - kVisibleRows, kVisibleRows, lines);
            m_scrollBar->SetPos(m_firstRow);
        }
    } else {
        // A list that fits on one page always starts at its first entry, and the scroll bar gets a
        // range of zero.
        m_firstRow = 0;
        if (m_scrollBar) m_scrollBar->SetRange(0, kVisibleRows, lines);
    }
    if (m_scrollBar) m_scrollBar->Invalidate();
}
