// The built window classes by id.
#include "ui/window_classes.h"

#include "ui/windows/dialog/combo_box_wnd.h"

namespace {
constexpr int kClassComboBoxWnd = 26;
}  // namespace

UIWindow* MakeBuiltWindow(int id) {
    switch (id) {
        case kClassComboBoxWnd: return new UIComboBoxWnd;
        default: return nullptr;
    }
}
