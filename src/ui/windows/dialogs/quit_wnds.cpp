// The quit and restart menus: their buttons and the requests each button makes.
#include "ui/windows/dialogs/quit_wnds.h"

#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Builds two button menus and turns their commands into restart or disconnect requests to the game
// mode. The restart menu derives from the quit menu and reuses its drawing, but makes its own
// buttons and handles its own commands. A known command closes the menu, cancel included, while an
// unknown one leaves it open.
constexpr int kQuitIdCharSelect = 179, kQuitIdQuit = 180;
// Ids belong to one menu only: 179 is character select in the quit menu but restart here, so the
// two sets must not be mixed.
constexpr int kRestartIdRestart = 179, kRestartIdCharSelect = 211, kRestartIdQuit = 210;
constexpr int kQuitButtonX = 29;
constexpr char kQuitFolder[] = "유저인터페이스\\";

// A button of the "esc_" pictures: the normal, hover and pressed looks are the three names.
void AddEscButton(UIWindow* window, const char* picture, int id, int y) {
    const std::string base = std::string(kQuitFolder) + picture;
    const std::string looks[4] = {base + "a.bmp", base + "b.bmp", base + "c.bmp", ""};
    AddButtonWithLooks(window, looks, id, kQuitButtonX, y);
}

// 1 asks for character select, 0 for a plain restart.
void Restart(int toCharSelect) { g_uiMode.SendModeMsg(mode_msgs::kRestart, toCharSelect, 0, 0, 0); }

void AskToQuit() { g_uiMode.SendModeMsg(mode_msgs::kDisconnectAsked, 0, 0, 0, 0); }

}  // namespace

void UIQuitWnd::OnCreate(int, int) {
    AddEscButton(this, "esc_01", kQuitIdCharSelect, 30);
    AddEscButton(this, "esc_03", kQuitIdQuit, 61);
    AddEscButton(this, "esc_02", kIdCancel, 96);
    // Enter answers with this id, so here it quits; in the restart menu it goes to character
    // select.
    m_okId = kQuitIdQuit;
}

void UIQuitWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap((std::string(kQuitFolder) + "win_msgbox.bmp").c_str()), 0);
}

int UIQuitWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                       intptr_t val4) {
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    switch (val1) {
        case kQuitIdCharSelect: Restart(1); break;
        case kQuitIdQuit: AskToQuit(); break;
        case kIdCancel: break;
        // Returning here skips the DeleteWindow below, which the breaks lead to.
        default: return 0;
    }
    g_windowMgr.DeleteWindow(window_ids::kQuitWnd);
    return 0;
}

void UIRestartWnd::OnCreate(int, int) {
    AddEscButton(this, "esc_04", kRestartIdRestart, 22);
    AddEscButton(this, "esc_01", kRestartIdCharSelect, 45);
    AddEscButton(this, "esc_03", kRestartIdQuit, 68);
    AddEscButton(this, "esc_02", kIdCancel, 96);
    m_okId = kRestartIdCharSelect;
}

int UIRestartWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    // Other messages go straight to the frame. Commands must not pass through UIQuitWnd::SendMsg,
    // which would read 179 as character select and close the other window.
    if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    switch (val1) {
        case kRestartIdRestart: Restart(0); break;
        case kRestartIdCharSelect: Restart(1); break;
        case kRestartIdQuit:
        // Quit shares cancel's path for now, because its request follows once the window is gone.
        case kIdCancel: break;
        default: return 0;
    }
    g_windowMgr.DeleteWindow(window_ids::kRestartWnd);
    // After the deletion only the parameter val1 and a free function are used, no member of this
    // window.
    if (val1 == kRestartIdQuit) AskToQuit();
    return 0;
}
