// The character selection window.
#pragma once
#include "ui/window.h"

// Least stand-in until the character selection window is built: its buttons are not drawn yet.
class UISelectCharWnd : public UIWindow {
public:
    void ShowButton(int) {}
    void HideButton(int) {}
};
