// The pop-up menu: its half rows, hover, pick and placement by the screen's edges.
#include "ui/windows/dialogs/menu_wnd.h"
#include "core/mode_msgs.h"
#include "ui/controls/control_messages.h"
#include "ui/windows/dialogs/menu_msgs.h"

#include <algorithm>

#include "context/window_ids.h"
#include "ui/controls/sys_box_panel.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"

namespace {

// Runs a pop-up menu whose entries are half rows: a text is stored twice and a separator once, so
// a text stands twice as high. Messages fill the list and kFinish sizes the window to it; hovering
// and clicking then go through RowAt. Painting and picking both count the separators above a half
// row to find the text it belongs to. A pick goes to the owner's window or the game mode, and the
// menu then closes.
constexpr char kMenuSeparator[] = "-";
constexpr int kMenuTextLeft = 3, kMenuFontSize = 12, kMenuMinTextWidth = 20;

bool IsMenuSeparator(const std::string& entry) { return entry == kMenuSeparator; }

}  // namespace

void UIMenuWnd::Move(int x, int y) {
    // Near the right or bottom edge the menu opens to the left of or above the mouse.
    if (x > g_windowMgr.GetScreenWidth() - m_w) x -= m_w + 2;
    // Uses the current size, so kFinish has to come before the move. On a screen 768 high, a menu
    // of 100 asked to open at y 700 goes to 598.
    if (y > g_windowMgr.GetScreenHeight() - m_h) y -= m_h + 2;
    UIWindow::Move(x, y);
}

int UIMenuWnd::RowAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || m_entries.empty()) return -1;
    // The clamp keeps the index valid when the window is taller than its entries; a point outside
    // or an empty list gives -1.
    return std::clamp(y / kHalfRow, 0, int(m_entries.size()) - 1);
}

void UIMenuWnd::OnMouseHover(int x, int y) {
    const int row = RowAt(x, y);
    if (row == m_hoveredRow) return;
    m_hoveredRow = row;
    Invalidate();
}

void UIMenuWnd::OnLBtnUp(int x, int y) {
    const int row = RowAt(x, y);
    // A click on a separator does nothing and leaves the menu open.
    if (row < 0 || IsMenuSeparator(m_entries[size_t(row)])) return;
    const int separatorsAbove =
        int(std::count_if(m_entries.begin(), m_entries.begin() + row, IsMenuSeparator));
    // Separators do not count in the number sent. With A, A, -, B, B, half row 4 has one separator
    // above, and (4 - 1) / 2 gives item 1, which is B.
    const int item = (row - separatorsAbove) / 2;
    if (UIWindow* owner = g_windowMgr.GetWindow(m_ownerId))
        owner->SendMsg(this, kCtlImageMenuPick, item, 0, 0, 0);
    else if (m_ownerId == kGameModeOwner)
        g_uiMode.SendModeMsg(mode_msgs::kContextMenu, item, 0, 0, 0);
    // Closing comes last, since the menu passes itself as the sender and reads its members before
    // this. It closes even when no owner was found.
    g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
}

void UIMenuWnd::OnDraw() {
    DrawSysBoxPanel(*this);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const std::string& entry = m_entries[i];
        const int top = int(i) * kHalfRow;
        if (IsMenuSeparator(entry)) {
            FillRect(0, top + 2, m_w, 1, ColorChipArgb(14, 6));
            continue;
        }
        // A text's two copies share one band; the highlight and the text sit at the pair's top.
        const size_t separatorsAbove =
            size_t(std::count_if(m_entries.begin(), m_entries.begin() + long(i), IsMenuSeparator));
        // For A, A, -, B, B, both index 3 and index 4 give half row 3, so either copy of B lights
        // up the same place.
        const int pairTop = int(i - (i - separatorsAbove) % 2) * kHalfRow;
        if (m_hoveredRow >= 0 && int(i) == m_hoveredRow)
            FillRect(kMenuTextLeft, pairTop, m_w - 2 * kMenuTextLeft, kMenuFontSize, ColorChipArgb(6, 2));
        TextOut(kMenuTextLeft, pairTop + 1, entry.c_str(), int(entry.size()), 0, kMenuFontSize, 0);
    }
}

int UIMenuWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                       intptr_t val4) {
    switch (msg) {
        case MsgNo(MenuMsg::kFinish): {
            int widest = kMenuMinTextWidth;
            for (const std::string& entry : m_entries)
                widest =
                    std::max(widest, GetTextWidth(entry.c_str(), int(entry.size()), 0, kMenuFontSize, 0));
            // The 6 extra pixels are the left margin of 3 and the same on the right.
            Resize(widest + 6, int(m_entries.size()) * kHalfRow);
            Invalidate();
            return 0;
        }
        case MsgNo(MenuMsg::kAddText):
            if (!val1) return 0;
            // Both copies must go in together and stay adjacent, because the halving in OnLBtnUp
            // and OnDraw relies on pairs. The strings are the menu's own, so the sender's buffer
            // need not outlive the call.
            m_entries.insert(m_entries.end(), 2, reinterpret_cast<const char*>(val1));
            Invalidate();
            return 0;
        case MsgNo(MenuMsg::kAddSeparator):
            m_entries.emplace_back(kMenuSeparator);
            Invalidate();
            return 0;
        case MsgNo(MenuMsg::kSetOwner): m_ownerId = int32_t(val1); return 0;
        default: return UIWindow::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
