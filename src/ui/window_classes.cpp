// The built window classes by name.
#include "ui/window_classes.h"

#include "ui/windows/login/login_wnd.h"
#include "ui/windows/login/select_server_wnd.h"

namespace {

template <class Window>
UIWindow* NewWindow() {
    return new Window;
}

struct UIWindowClass {
    std::string_view name;
    UIWindow* (*make)();
};

constexpr UIWindowClass kWindowClasses[] = {
    {"UISelectServerWnd", &NewWindow<UISelectServerWnd>},
    {"UILoginWnd", &NewWindow<UILoginWnd>},
};

}  // namespace

UIWindow* MakeWindowOfClass(std::string_view className) {
    for (const UIWindowClass& c : kWindowClasses)
        if (c.name == className) return c.make();
    return nullptr;
}
