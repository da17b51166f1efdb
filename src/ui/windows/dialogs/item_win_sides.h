// The left and right edges of the item-window frame, tiled down a window.
#pragma once

class UIWindow;

// "itemwin_left" at x 0 from leftTop and "itemwin_right" at the right edge from rightTop, every 8
// pixels, as many tiles as cover leftLength and rightLength.
void DrawItemWinSides(UIWindow& window, int leftTop, int leftLength, int rightTop, int rightLength);
