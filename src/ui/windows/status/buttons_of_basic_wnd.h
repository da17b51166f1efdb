// The button bar beside the basic information window, drawn button by button.
#pragma once
#include "ui/window.h"

// Least stand-in until the status bars are built: no buttons to draw.
class UIButtonsOfBasicWnd : public UIWindow {
public:
    bool IsFrameWnd() override { return true; }
    // Puts its buttons' surfaces on the screen one by one in place of its own surface.
    void DrawToScreen() {}
};
