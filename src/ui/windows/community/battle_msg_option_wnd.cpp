// The chat kind filter's entry choice, row toggles, scrolling and drawing.
#include "ui/windows/community/battle_msg_option_wnd.h"

#include <algorithm>

#include "context/chat_layout.h"
#include "context/client_context.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/scroll_bar.h"
#include "ui/ui_bitmaps.h"
#include "ui/window_mgr.h"

namespace {

// Lets the player choose which kinds of chat lines one chat layout entry shows. One index runs
// through everything: row label, m_flags and the entry's flags all use the same kind number.
// SelectEntry copies the entry's flags into m_flags, drawing reads that copy, and every toggle
// writes both the copy and the entry, which is looked up afresh by key and map. Scrolling from the
// bar, the page messages and the wheel meets in ScrollBy, where UpdateScroll clamps the first
// label. The labels are loaded in the constructor because OnCreate already needs their count to
// set up the bar.
constexpr int kFilterSelectId = 152, kFilterAllOnId = 172;
// The position in this list is the kind number, so reordering the ids would put a label beside
// another kind's flag.
constexpr int kLabelIds[kChatLineKinds] = {1291, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1284, 1285,
                                           1286, 1287, 1288, 1331, 1549, 1618, 1619, 1620, 1622, 1623};
constexpr char kFilterFolder[] = "유저인터페이스\\basic_interface\\";

CBitmapRes* FilterBitmap(const char* name) {
    return LoadUIBitmap((std::string(kFilterFolder) + name).c_str());
}

// Packs the chip with red in the lowest byte and blue in the third, so r 1, g 2, b 3 gives
// 0x030201.
uint32_t ChipColour(int column, int row) {
    int r = 0, g = 0, b = 0;
    GetColorChip(column, row, &r, &g, &b);
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}

}  // namespace

UIBattleMsgOptionWnd::UIBattleMsgOptionWnd() : m_title(GetMsgStr(msg_texts::kMsgFirstTitle)) {
    for (int id : kLabelIds) m_labels.emplace_back(GetMsgStr(id));
}

void UIBattleMsgOptionWnd::OnCreate(int w, int h) {
    m_scrollBar = new UIScrollBar;
    AddChild(m_scrollBar);
    m_scrollBar->Setup(w - 15, 14, UIScrollBar::kVertical, h - 38);
    MakeBaseButton();
    MakeCloseButton("ESC", w);
    m_allOnBox = new UICheckBox;
    m_allOnBox->Create(70, 12);
    m_allOnBox->SetBitmapsAndCaption("유저인터페이스\\checkbox_1.bmp", "유저인터페이스\\checkbox_0.bmp",
                                     " all on");
    m_allOnBox->m_id = kFilterAllOnId;
    m_allOnBox->Move(20, h - 16);
    m_allOnBox->m_state = m_allOn ? 1 : 0;
    AddChild(m_allOnBox);
    // The title and the bottom bar take 38 pixels; a height of 238 leaves 200, which is 10 rows of
    // 20. UpdateScroll reads this count, so it has to be set first.
    m_visibleRows = (h - 38) / kRowHeight;
    UpdateScroll();
}

// Looked up on each use instead of keeping a pointer, so callers must allow for null when the map
// has no entry for the key.
ChatTabInfo* UIBattleMsgOptionWnd::EditedEntry() const {
    return g_clientContext.ChatLayout().Find(m_isTabMap != 0, m_key);
}

// Sets the box's state field directly, so no command comes back from here to overwrite the flags.
// Before OnCreate has made the box there is nothing to update.
void UIBattleMsgOptionWnd::SetAllOnShown() {
    if (!m_allOnBox) return;
    m_allOnBox->m_state = m_allOn ? 1 : 0;
    m_allOnBox->Invalidate();
}

// The same entry again closes the window unless it only changed; a close report of another
// entry changes nothing; an entry without a name keeps what is shown.
void UIBattleMsgOptionWnd::SelectEntry(int key, int map, int reason) {
    // Reason 2 means the entry itself changed: the same key and map then fall through and are read
    // again instead of closing the window.
    if (key == m_key && map == m_isTabMap && reason != 2) {
        g_windowMgr.DeleteWindow(window_ids::kBattleMsgOptionWnd);
        return;
    }
    if (reason == 1) return;
    // Key and map are stored before the lookup because EditedEntry searches by these two members.
    m_key = key;
    m_isTabMap = map;
    const ChatTabInfo* entry = EditedEntry();
    if (entry && !entry->name.empty()) {
        std::copy(entry->flags.begin(), entry->flags.end(), m_flags.begin());
        m_allOn = entry->ShowsAll() ? 1 : 0;
        SetAllOnShown();
        m_title = entry->name + GetMsgStr(msg_texts::kMsgTitleSuffix);
        Invalidate();
    }
    UpdateScroll();
}

// Returns the distance really moved, not the one asked for. With 20 labels and 10 visible rows the
// first label stops at 11, so a delta of 3 from 9 moves 2 and returns 2. At either end the change
// is 0 and no repaint is asked for.
int UIBattleMsgOptionWnd::ScrollBy(int delta) {
    const int before = m_firstLabel;
    m_firstLabel += delta;
    UpdateScroll();
    const int change = m_firstLabel - before;
    if (change) Invalidate();
    return change;
}

int UIBattleMsgOptionWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                  intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kFilterSelectId) {
                SelectEntry(int(val2), int(val3), int(val4));
                return 0;
            }
            if (val1 == kIdCloseButton) {
                g_windowMgr.DeleteWindow(window_ids::kBattleMsgOptionWnd);
                return 0;
            }
            if (val1 == kFilterAllOnId) {
                // The box's new state goes to all kinds at once, in the window's copy and in the
                // entry. Without an entry only the copy changes.
                m_allOn = int(val2);
                ChatTabInfo* entry = EditedEntry();
                for (size_t k = 0; k < m_flags.size(); ++k) {
                    m_flags[k] = val2 != 0;
                    if (entry) entry->flags[k] = val2 != 0;
                }
                Invalidate();
                return 0;
            }
            break;
        case kCtlScrollV: return ScrollBy(int(val1));
        // A page is one row less than the visible count, so one row of the old page stays in view.
        case kCtlPageUpV: return ScrollBy(-(m_visibleRows - 1));
        case kCtlPageDownV: return ScrollBy(m_visibleRows - 1);
        default: break;
    }
    return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}

// Scrolled to the end the last row is an empty one.
void UIBattleMsgOptionWnd::UpdateScroll() {
    // The extra row is the empty one at the end: 20 labels give 21 rows, and with 10 visible the
    // range is 11. Without labels there is no extra row either.
    const int rows = m_labels.empty() ? 0 : int(m_labels.size()) + 1;
    int range = rows - m_visibleRows;
    if (range < 0) range = 0;
    m_canScroll = range != 0;
    // m_canScroll is already set at this point, so the wheel's check holds even when there is no
    // bar.
    if (!m_scrollBar) return;
    if (m_canScroll) {
        m_scrollBar->SetRange(range, m_visibleRows, rows);
        // The upper limit equals the range, which is above 0 in this branch, so the clamp's bounds
        // are in order.
        m_firstLabel = std::clamp(m_firstLabel, 0, rows - m_visibleRows);
        m_scrollBar->SetPos(m_firstLabel);
    } else {
        // Everything fits, so a first label left over from a smaller view has to go back to the
        // top.
        m_firstLabel = 0;
        m_scrollBar->SetRange(0, m_visibleRows, rows);
    }
    m_scrollBar->Invalidate();
}

// Turns a point into a label index. With the first label at 3, y 60 gives (60 - 17) / 20 = 2 and
// so label 5. The title, the area below the last visible row and the empty end row give -1. Of the
// x position only a negative value is refused.
int UIBattleMsgOptionWnd::HitRow(int x, int y) const {
    if (x < 0 || y <= 16 || y >= m_visibleRows * kRowHeight + kListTop) return -1;
    const int label = m_firstLabel + (y - kListTop) / kRowHeight;
    return label < int(m_labels.size()) ? label : -1;
}

void UIBattleMsgOptionWnd::OnLBtnDown(int x, int y) {
    if (y <= 16) {
        UIFrameWnd::OnLBtnDown(x, y);
        return;
    }
    const int row = HitRow(x, y);
    // Keeps the highlight with the click even when no hover message came first.
    if (row != m_hoverRow) {
        m_hoverRow = row;
        Invalidate();
    }
    if (row < 0) return;
    // The new value is worked out once from the window's copy and stored in both places, so copy
    // and entry agree after the click.
    const uint8_t value = !m_flags[size_t(row)];
    m_flags[size_t(row)] = value;
    if (ChatTabInfo* entry = EditedEntry()) entry->flags[size_t(row)] = value;
    // One kind switched off clears "all on", and switching on the last missing kind sets it again.
    m_allOn = std::all_of(m_flags.begin(), m_flags.end(), [](uint8_t f) { return f != 0; }) ? 1 : 0;
    SetAllOnShown();
    Invalidate();
}

// A double click on the title counts as an ordinary press there; on the rows it toggles nothing.
void UIBattleMsgOptionWnd::OnLBtnDblClk(int x, int y) {
    if (y <= 16) UIFrameWnd::OnLBtnDown(x, y);
}

void UIBattleMsgOptionWnd::OnMouseHover(int x, int y) {
    const int row = HitRow(x, y);
    if (row == m_hoverRow) return;
    m_hoverRow = row;
    Invalidate();
}

void UIBattleMsgOptionWnd::OnWheel(int delta) {
    if (!m_canScroll) return;
    // At most 3 rows a notch and never a whole page: 10 visible rows give 3, while 3 visible rows
    // give 2. A negative delta moves towards the end of the list.
    const int step = std::min(m_visibleRows - 1, 3);
    SendMsg(this, kCtlScrollV, delta < 0 ? step : -step, 0, 0, 0);
}

void UIBattleMsgOptionWnd::OnDraw() {
    const int w = m_w, h = m_h;
    const int top = DrawTitleBar(1, m_title.c_str(), 0);
    DrawBody(top, 0, nullptr);
    // Adding 7 before dividing rounds up, so the 8-pixel pieces reach the end of the border: at
    // height 238 the left side has 196 pixels to cover and gets 25 pieces.
    if (CBitmapRes* left = FilterBitmap("itemwin_left.bmp"))
        for (int i = 0; i < (h - 42 + 7) / 8; ++i) DrawBitmap(0, 19 + 8 * i, left, 0);
    if (CBitmapRes* right = FilterBitmap("itemwin_right.bmp"))
        for (int i = 0; i < (h - 38 + 7) / 8; ++i) DrawBitmap(w - BitmapWidth(right), 17 + 8 * i, right, 0);
    FillRect(18, 17, 1, h - 21, ChipColour(14, 6));
    DrawButtonBar(0, 0, 1);
    // Capped at the label count, so the empty end row draws nothing and m_labels is not read past
    // its end.
    const int last = std::min(m_firstLabel + m_visibleRows, int(m_labels.size()));
    for (int label = m_firstLabel; label < last; ++label) {
        // Text starts 5 pixels below the row's top edge of 17 + 20 * n, the same grid that HitRow
        // divides by. Changing one means changing the other.
        const int y = 22 + kRowHeight * (label - m_firstLabel);
        if (label == m_hoverRow) {
            // The white rectangle is one pixel smaller on each side, which leaves a one-pixel
            // coloured frame around the hovered row. Both must be filled before the text and icon
            // go on top.
            FillRect(25, y - 3, w - 40, 20, ChipColour(6, 2));
            FillRect(26, y - 2, w - 42, 18, 0xFFFFFF);
        }
        TextOut(50, y, m_labels[size_t(label)].c_str(), 0, 0, 12, 0);
        if (CBitmapRes* icon = FilterBitmap(m_flags[size_t(label)] ? "grp_online.bmp" : "grp_offline.bmp"))
            DrawBitmap(27, y, icon, 0);
    }
}
