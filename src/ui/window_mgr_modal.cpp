// The window manager's message boxes: the modal loop that runs the mode's frames until a box is
// answered, and the boxes that stay open beside the game.
#include <algorithm>

#include "platform/dialog.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_shell_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/email_address_wnd.h"
#include "ui/windows/login/message_box.h"

namespace {

constexpr int kMsgForwardText = 57;
constexpr int kMaxOpenMessageBoxes = 6;
constexpr int kEmailWndW = 280, kEmailWndH = 48;

// The box's question in a system box, for the time before any mode runs (start-up errors).
int ModalAskSystemBox(const char* text, const char* caption, int kind) {
    platform::MessageBoxRequest request;
    request.text = text ? text : "";
    request.caption = caption ? caption : "";
    request.buttons = kind == 2   ? platform::BoxButtons::YesNo
                      : kind == 1 ? platform::BoxButtons::OkCancel
                                  : platform::BoxButtons::Ok;
    request.hasOwner = true;
    switch (platform::ShowMessageBox(request)) {
        case platform::BoxAnswer::Yes: return kIdAnswerA;
        case platform::BoxAnswer::No: return kIdAnswerB;
        case platform::BoxAnswer::Cancel: return kIdCancel;
        default: return kIdOk;
    }
}

}  // namespace

int UIWindowMgr::ProcessModal(UIWindow* window, const std::function<int()>& fallback) {
    m_modalResult = 0;
    while (m_modalResult == 0 && !g_uiShell.IsQuitting()) {
        if (!g_uiMode.RunModeFrame()) {
            m_modalResult = fallback ? fallback() : kIdCancel;
            break;
        }
        // A frame may destroy the box at once (a map change removes the game's windows): nothing is
        // left to answer, so the question counts as refused.
        if (m_modalWnd != window) return m_modalResult != 0 ? m_modalResult : kIdCancel;
    }
    // Quitting answers as OK; the box is not left behind with no one waiting for it.
    const int result = g_uiShell.IsQuitting() ? kIdOk : m_modalResult;
    RemoveWindow(window);
    return result;
}

int UIWindowMgr::RunModalWindow(UIWindow* window, const std::function<int()>& fallback) {
    AddWindow(window);
    ReleaseCapture();
    m_modalWnd = window;
    const int result = ProcessModal(window, fallback);
    m_modalWnd = nullptr;
    RestoreFocus();
    return result;
}

int UIWindowMgr::ErrorMsg(const char* text, int kind, int enterIsYes, int forward, int timeMs,
                          const char* caption, int width, int height) {
    if (m_modalWnd) {
        if (forward) m_modalWnd->SendText(nullptr, kMsgForwardText, text, 0, 0, 0);
        return kIdCancel;
    }
    auto* box = new UIMessageBox;
    m_lastModalBox = box;
    box->SetMessage(text, kind, enterIsYes, timeMs, caption, width, height, 1, nullptr);
    if (m_focusEdit) {
        m_focusEdit->OnKillFocus();
        m_focusEdit = nullptr;
    }
    return RunModalWindow(box, [text, caption, kind] { return ModalAskSystemBox(text, caption, kind); });
}

int UIWindowMgr::EmailAddressMsg() {
    if (m_modalWnd) return kIdCancel;
    auto* window = new UIEmailAddressWnd;
    window->Create(kEmailWndW, kEmailWndH);
    PlaceMessageBox(window);
    // Without a mode no address can be typed: as if Esc was pressed.
    return RunModalWindow(window, [] { return kDefaultWindowId; });
}

int UIWindowMgr::AutoReturnMsg(const char* text, int ms) {
    if (m_modalWnd) return kIdCancel;
    auto* box = new UIMessageBoxAutoreturn;
    box->SetMessage(text, ms);
    // Without a mode nothing counts down: the player reads the text and it ends as a time-out would.
    return RunModalWindow(box, [text] {
        ModalAskSystemBox(text, "", 0);
        return kIdAnswerA;
    });
}

UIWindow* UIWindowMgr::MakeMessageBox(const char* text, int kind, int enterIsYes, int timeMs,
                                      const char* caption, int width, int height) {
    const auto open = std::count_if(m_drawList.begin(), m_drawList.end(), [this](UIWindow* window) {
        auto* box = dynamic_cast<UIMessageBox*>(window);
        return box && !box->m_isModal &&
               std::find(m_deleteQueue.begin(), m_deleteQueue.end(), window) == m_deleteQueue.end();
    });
    if (open >= kMaxOpenMessageBoxes) {
        ModalAskSystemBox("Max MessageBox Count", "ERROR", 0);
        return nullptr;
    }
    auto* box = new UIMessageBox;
    box->SetMessage(text, kind, enterIsYes, timeMs, caption, width, height, 0, nullptr);
    AddWindow(box);
    return box;
}
