// The built window classes by id.
#include "ui/window_classes.h"

#include "ui/windows/dialog/combo_box_wnd.h"
#include "ui/windows/login/login_wnd.h"
#include "ui/windows/login/select_char_wnd.h"
#include "ui/windows/login/select_server_wnd.h"

namespace {
constexpr int kClassSelectServerWnd = 2, kClassLoginWnd = 3, kClassComboBoxWnd = 26;
}  // namespace

UIWindow* MakeBuiltWindow(int id) {
    switch (id) {
        case kClassSelectServerWnd: return new UISelectServerWnd;
        case kClassLoginWnd: return new UILoginWnd;
        case 5: return new UISelectCharWnd;
        case kClassComboBoxWnd: return new UIComboBoxWnd;
        default: return nullptr;
    }
}
