// The frame of the windows with a tab strip down their left side: white content area, two grey
// outlines with cut corners, the title and bottom bars and the title text.
#pragma once

class UIWindow;

// left: where the frame starts, right of the tabs.
void DrawTabbedFrame(UIWindow& window, int left, const char* title);
