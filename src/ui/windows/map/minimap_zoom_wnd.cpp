// The minimap zoom window's drawing.
#include "ui/windows/map/minimap_zoom_wnd.h"

namespace {
constexpr uint32_t kMinimapZoomColourKey = 0xFFFF00FF;
}

void UIMinimapZoomWnd::OnDraw() { ClearDC(kMinimapZoomColourKey); }
