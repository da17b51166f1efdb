// The navigation window: the route to a map or an NPC, blinking while the route waits.
#pragma once
#include "ui/window.h"

// Least stand-in until the navigation window is built: it never blinks.
class UINavigationWnd : public UIWindow {
public:
    // Invalidates the window at most every 100 ms while it blinks.
    void UpdateBlink() {}
};
