// The input dialogs' edit line, OK button and caption.
#include "ui/windows/dialogs/input_line_parts.h"

#include <cstring>

#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/frame_wnd.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Supplies the pieces the one-line input dialogs are built from: AddInputLine and AddInputOkButton
// add the controls at creation, and DrawInputBody paints the box and caption behind them.
constexpr int kInputLineX = 15, kInputLineY = 22, kInputLineH = 16, kInputLineGrey = 232;
constexpr int kInputLineCaptionX = 15, kInputLineCaptionY = 6, kInputLineCaptionSize = 12;
constexpr int kInputLineOkFromRight = 55;
constexpr char kInputLineOkPicture[] = "유저인터페이스\\btn_ok";

}  // namespace

UIEditCtrl* AddInputLine(UIFrameWnd* window, int w, int maxLength, const char* text, bool select, char mask) {
    auto* edit = new UIEditCtrl;
    edit->m_passwordChar = mask;
    edit->Create(w, kInputLineH);
    edit->Move(kInputLineX, kInputLineY);
    edit->SetMaxLength(maxLength);
    edit->SetBackColor(kInputLineGrey, kInputLineGrey, kInputLineGrey);
    window->AddChild(edit);
    // The text goes in after the length limit is set and before SelectAll, which needs it there to
    // select.
    edit->SetText(text);
    g_windowMgr.SetFocusEdit(edit);
    if (select) edit->SelectAll();
    return edit;
}

void AddInputOkButton(UIFrameWnd* window, int fromBottom) {
    window->m_okId = kIdOk;
    // The place is worked out once from the window's current size, so size the window first: a
    // width of 280 puts the button at x 225.
    AddBitmapButton(window, kInputLineOkPicture, kIdOk, window->m_w - kInputLineOkFromRight,
                    window->m_h - fromBottom);
}

void DrawInputBody(UIFrameWnd* window, const char* caption) {
    window->DrawSysBox(0, 0, 0, 0);
    // A null caption leaves just the box; strlen must not see it.
    if (caption)
        window->TextOut(kInputLineCaptionX, kInputLineCaptionY, caption, int(std::strlen(caption)), 0,
                        kInputLineCaptionSize, 0);
}
