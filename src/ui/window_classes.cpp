// The built window classes by id.
#include "ui/window_classes.h"

#include "context/client_context.h"
#include "ui/windows/dialog/combo_box_wnd.h"
#include "ui/windows/login/login_wnd.h"
#include "ui/windows/login/second_password_wnd.h"
#include "ui/windows/login/select_server_wnd.h"

namespace {
constexpr int kClassSelectServerWnd = 2, kClassLoginWnd = 3, kClassComboBoxWnd = 26;
constexpr int kClassSecondPasswordInputWnd = 199, kClassSecondPasswordEditWnd = 200;
}  // namespace

UIWindow* MakeBuiltWindow(int id) {
    switch (id) {
        case kClassSelectServerWnd: return new UISelectServerWnd;
        case kClassLoginWnd: return new UILoginWnd;
        case kClassComboBoxWnd: return new UIComboBoxWnd;
        case kClassSecondPasswordInputWnd: return new UISecondPasswordInputWnd;
        case kClassSecondPasswordEditWnd: return new UISecondPasswordEditWnd;
        default: return nullptr;
    }
}

void SetUpBuiltWindow(UIWindow* window) {
    // The keypad's deal hangs on the seed the login mode was given for this entry.
    if (auto* keypad = dynamic_cast<UISecondPasswordInputWnd*>(window))
        keypad->BuildKeypad(g_clientContext.m_secondPasswordSeed);
}
