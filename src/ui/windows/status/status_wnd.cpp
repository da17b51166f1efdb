// The status window's raise buttons, saved layout, raise requests and help balloons.
#include "ui/windows/status/status_wnd.h"

#include <iterator>

#include "context/client_context.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "ui/controls/button.h"
#include "ui/rect_info.h"
#include "ui/snap_mgr.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/status/status_msgs.h"

namespace {

// Lets the player spend points on stats, rolls the window up and down, and shows help over its
// fields. A raise button's command reaches SendMsg, which checks CanRaise, sends the request to
// the mode and then places the buttons again. Buttons are never removed: those that cannot be used
// are moved out of sight. Rolling up is recognised by the window's height alone, so m_fullHeight
// has to hold the height to return to.
constexpr int kStatusMinimised = 17, kHiddenButtonShift = 340, kRaiseButtonX = 90;
constexpr char kRaiseBitmap[] = "유저인터페이스\\basic_interface\\arw_right.bmp";

// The help boxes: the point a box is measured from and its text.
struct StatusHelpBox {
    int x, y, msg;
};
constexpr StatusHelpBox kStatusHelpBoxes[] = {{25, 22, 248},  {25, 38, 249},  {25, 54, 250},  {25, 70, 251},
                                              {25, 86, 252},  {25, 102, 253}, {118, 22, 254}, {118, 38, 260},
                                              {118, 54, 256}, {118, 70, 257}, {118, 86, 259}, {118, 102, 258},
                                              {199, 22, 255}, {199, 38, 261}, {199, 54, 262}, {199, 70, 263}};

}  // namespace

bool UIStatusWnd::CanRaise(int stat) {
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    const int cost = status.m_statRaiseCosts[stat];
    // Cost 0 means the stat cannot be raised, however many points are left. With cost 3, 2 points
    // refuse and 3 allow.
    return cost != 0 && status.m_statusPoints >= cost;
}

void UIStatusWnd::OnCreate(int, int h) {
    for (int i = 0; i < kStats; ++i) {
        auto* button = new UIBitmapButton;
        for (int kind = 0; kind < 3; ++kind) button->SetBitmapName(kRaiseBitmap, kind);
        // The bitmaps are set first because the button takes its size from them.
        button->Create(button->m_bitmapWidth, button->m_bitmapHeight);
        // Ids run from 164 to 169, one per stat, and SendMsg subtracts the first to get the stat
        // back.
        button->m_id = kFirstRaiseCommand + i;
        button->Move(kRaiseButtonX - kButtonXOffset, RowY(i));
        AddChild(button);
        m_raiseButtons[i] = button;
    }
    m_fullHeight = h;
}

void UIStatusWnd::StoreInfo() {
    if (!m_layout) return;
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
    if (int32_t* full = m_layout->Field("ORGHEIGHT")) *full = m_fullHeight;
}

void UIStatusWnd::PlaceRaiseButtons() {
    for (int i = 0; i < kStats; ++i) {
        const int x = kRaiseButtonX - kButtonXOffset;
        // A usable button stands at x 79; otherwise it goes to 79 - 340 = -261, left of the
        // window, where it cannot be seen or clicked.
        m_raiseButtons[i]->Move(CanRaise(i) ? x : x - kHiddenButtonShift, RowY(i));
    }
    Invalidate();
}

void ToggleFrameRolledUp(UIWindow& window, int32_t& fullHeight) {
    const int old = window.m_h;
    if (window.m_h == kStatusMinimised) {
        window.Resize(window.m_w, fullHeight);
    } else {
        // The height is saved before the resize overwrites it, as it is the only record of how far
        // to roll down.
        fullHeight = window.m_h;
        window.Resize(window.m_w, kStatusMinimised);
    }
    g_windowMgr.UpdateWindowRect(&window);
    g_windowMgr.BringToFront(&window);
    // The docked windows get the signed change: rolling up from 120 to 17 passes -103.
    if (window.m_h != old) g_snapMgr.UpdateWindow(&window, 0, window.m_h - old, 3);
}

void UIStatusWnd::OnMouseHover(int x, int y) {
    for (const StatusHelpBox& box : kStatusHelpBoxes) {
        // Each box is 28 wide and 13 high. The entry at (25, 22) covers x 9 to 36 and y 11 to 23,
        // and the next row starts at y 27, so boxes do not overlap and the first hit can end the
        // search.
        const int left = box.x - kTextXOffset, top = box.y - 11;
        if (x < left || x >= left + 28 || y < top || y >= top + 13) continue;
        // The balloon is placed 19 pixels above the box's top edge, in screen coordinates.
        int sx = box.x - kTextXOffset, sy = box.y - 30;
        ClientToScreen(&sx, &sy);
        g_uiMode.ShowBalloonText(GetMsgStr(box.msg), sx, sy, 0xFFFFFFFF);
        return;
    }
}

int UIStatusWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                         intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdCloseButton) {
                g_windowMgr.DeleteWindow(window_ids::kStatusWnd);
            } else if (val1 == kIdMinimiseButton) {
                ToggleFrameRolledUp(*this, m_fullHeight);
            } else if (val1 >= kFirstRaiseCommand && val1 < kFirstRaiseCommand + kStats) {
                const int stat = static_cast<int>(val1) - kFirstRaiseCommand;
                // Checked again here, since the points may have changed after the buttons were
                // last placed.
                if (!CanRaise(stat)) return 0;
                // Stat codes 13-18 follow the stats' order.
                g_uiMode.SendModeMsg(mode_msgs::kRaiseStatus, 13 + stat, 1, 0, 0);
                SendMsg(this, MsgNo(StatusWndMsg::kPlaceButtons), 0, 0, 0, 0);
            }
            return 0;
        case kMsgApplyLayout: {
            m_layout = reinterpret_cast<WndInfo*>(val1);
            if (!m_layout) return 0;
            if (!m_layout->IsValid()) m_layout->Reset();
            const int32_t* full = m_layout->Field("ORGHEIGHT");
            // A saved height that differs from the full height means the window was stored rolled
            // up. The command is a toggle, so this rolls up only a window that is at full height
            // when the layout arrives.
            if (full && m_layout->h != *full) SendMsg(this, kMsgCommand, kIdMinimiseButton, 0, 0, 0);
            SendMsg(this, MsgNo(StatusWndMsg::kPlaceButtons), 0, 0, 0, 0);
            Move(m_layout->x, m_layout->y);
            return 0;
        }
        case MsgNo(StatusWndMsg::kPlaceButtons): PlaceRaiseButtons(); return 0;
        // The frame's result is dropped; this window answers 0 to every message.
        default: UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4); return 0;
    }
}
