// The built window classes by id.
#include "ui/window_classes.h"

#include "ui/windows/dialog/combo_box_wnd.h"
#include "ui/windows/login/login_wnd.h"
#include "ui/windows/login/notice_wnd.h"
#include "ui/windows/login/select_server_wnd.h"

namespace {
constexpr int kClassSelectServerWnd = 2, kClassLoginWnd = 3, kClassComboBoxWnd = 26;
constexpr int kClassNoticeWnd = 93;
}  // namespace

UIWindow* MakeBuiltWindow(int id) {
    switch (id) {
        case kClassSelectServerWnd: return new UISelectServerWnd;
        case kClassLoginWnd: return new UILoginWnd;
        case kClassComboBoxWnd: return new UIComboBoxWnd;
        case kClassNoticeWnd: return new UINoticeWnd;
        default: return nullptr;
    }
}
