// The cart looks: how many a level offers, where each sits, and the request for the one clicked.
#include "ui/windows/dialogs/select_cart_wnd.h"

#include <string>

#include "context/client_context.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/sprite_button.h"
#include "ui/controls/sys_box_panel.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Builds a grid of animated cart buttons when the window is created and turns a click on one into
// a request to the game mode. LooksForLevel decides from the base level how many there are;
// m_lookCount keeps that number, sizes the window and bounds the ids SendMsg accepts. Ids run
// upward from kFirstLookId in table order, so the order of kCartLooks fixes which number is sent
// for which picture.
constexpr int kCartThresholds[] = {0, 40, 65, 80, 90, 100, 110, 120, 130};
constexpr int kCartButtonSize = 100, kCartColumnStep = 70, kCartRowStep = 82;
constexpr int kCartTitleHeight = 16;

struct CartLook {
    const char* name;
    int dx, dy;
};
// Needs at least as many rows as kCartThresholds has entries, since OnCreate indexes it up to that
// count. dx and dy shift a button inside its grid cell.
constexpr CartLook kCartLooks[] = {
    {"손수레", 0, 15},   {"손수레1", 0, 15},  {"손수레2", 0, 28},  {"손수레3", 18, 18}, {"손수레4", 15, 23},
    {"손수레5", 13, 28}, {"손수레6", 13, 28}, {"손수레7", 13, 28}, {"손수레8", 13, 28},
};

}  // namespace

int UISelectCartWnd::LooksForLevel(int baseLevel) {
    int count = 0;
    // Strictly above: level 40 passes only 0 and gets one look, level 41 gets two, level 0 none.
    for (int threshold : kCartThresholds) count += baseLevel > threshold ? 1 : 0;
    return count;
}

void UISelectCartWnd::OnCreate(int w, int) {
    MakeCloseButton(nullptr, 0);
    m_lookCount = LooksForLevel(g_clientContext.PlayerStatus().m_baseLevel);
    const std::string folder = "이팩트\\";
    for (int n = 0; n < m_lookCount; ++n) {
        const CartLook& look = kCartLooks[n];
        auto* button = new UISpriteButton;
        button->Create(kCartButtonSize, kCartButtonSize);
        button->SetSpriteName(folder + look.name + ".spr");
        button->SetActName(folder + look.name + ".act");
        // The body's colour under the frame, never the surface's key colour.
        button->m_backColour = ColorChipArgb(2, 2);
        // Look 6 falls in column 1, row 1: 70 + 13 = 83 across and 82 + 28 = 110 down.
        button->Move(kCartColumnStep * (n % kPerRow) + look.dx, kCartRowStep * (n / kPerRow) + look.dy);
        button->m_id = kFirstLookId + n;
        AddChild(button);
    }
    // Subtracting one first keeps a full row from opening another: 5 looks give 98, 6 give 196.
    // Without looks the height stays as it was.
    if (m_lookCount > 0) Resize(w, (m_lookCount - 1) / kPerRow * kRowHeight + kRowHeight);
}

void UISelectCartWnd::OnDraw() {
    const int top = DrawTitleBar(0, GetMsgStr(msg_texts::kCartTitleMsg), 0);
    DrawBody(top, 0, nullptr);
    DrawSysBoxBottomCorners(*this, "유저인터페이스\\");
}

void UISelectCartWnd::OnLBtnDown(int x, int y) {
    if (y <= kCartTitleHeight) UIFrameWnd::OnLBtnDown(x, y);
}

int UISelectCartWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t, intptr_t, intptr_t) {
    if (msg != kMsgCommand) return 0;
    if (val1 == kIdCloseButton) {
        g_windowMgr.DeleteWindow(window_ids::kSelectCartWnd);
    } else if (val1 >= kFirstLookId && val1 < kFirstLookId + m_lookCount) {
        // The request counts looks from 1, so id 9000 sends 1 and 9008 sends 9.
        g_uiMode.SendModeMsg(mode_msgs::kChooseCartLook, val1 - (kFirstLookId - 1), 0, 0, 0);
        g_windowMgr.DeleteWindow(window_ids::kSelectCartWnd);
    }
    return 0;
}
