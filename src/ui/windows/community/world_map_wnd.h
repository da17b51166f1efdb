// The world map window: map pictures and overlays drawn straight onto the screen.
#pragma once
#include "ui/window.h"

// Least stand-in until the world map is built: nothing beyond its surface.
class UIQlMapWnd : public UIWindow {
public:
    bool IsFrameWnd() override { return true; }
    // Draws the map pictures and overlays after the window's surface.
    void DrawMap() {}
};
