// What the item grids share with the windows that copy their look and scrolling: the grip, the
// width snap, the wheel step and the frame around the cells.
#pragma once

class UIFrameWnd;
class UIResizer;
class UIWindow;

// The title bar and the button bar take this much of a grid window's height.
constexpr int kItemGridFrameHeight = 38;

// A grip's width on the grid: 248, 280 or 312.
int SnapItemGridWidth(int w);
// The rows a wheel turn scrolls: down for a negative delta, at most 3 and one fewer than the
// visible rows (no lower bound: one visible row scrolls by 0).
int ItemGridWheelRows(int visibleRows, int delta);
// The 16 x 16 grip at (w - 15, h - 15) pulling the given edge, added to parent.
UIResizer* AddItemGridResizer(UIWindow* parent, int w, int h, int edge);
// Side borders (the left one when asked) over the body's height, the colour-chip fills around the
// cells and the button bar of the given look.
void DrawItemGridFrame(UIFrameWnd& wnd, bool leftBorder, int body, int barVariant);
