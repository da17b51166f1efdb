// Bitmap lookups and tooltips shared by the controls.
#include "ui/controls/control_support.h"

#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "res/bitmap_res.h"
#include "res/emblem_res.h"
#include "res/resource_cache.h"
#include "ui/ui_mode_port.h"
#include "ui/window.h"

namespace {

// A guild emblem is a resource of its own kind that holds its decoded bitmap.
CBitmapRes* LoadBitmapFile(const char* file) {
    CRes* res = CResourceCache::GetInstance().Get(file);
    // The result points into the emblem resource and lives only as long as that does. Both casts
    // give null for a missing resource, and the second also for one of another kind.
    if (auto* emblem = dynamic_cast<CEmblemRes*>(res)) return &emblem->m_bitmap;
    return dynamic_cast<CBitmapRes*>(res);
}

}  // namespace

CBitmapRes* LoadBitmapAsNamed(const std::string& name) {
    return name.empty() ? nullptr : LoadBitmapFile(name.c_str());
}

// Each channel keeps its low 8 bits, so 256 becomes 0. Red 255, green 128, blue 0 gives
// 0x000080FF.
uint32_t ColourRef(int red, int green, int blue) {
    return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
}

// Red sits in the higher byte here, the reverse of ColourRef: 255, 128, 0 gives 0xFFFF8000.
uint32_t OpaqueArgb(int red, int green, int blue) {
    return 0xFF000000u | uint32_t(red & 0xFF) << 16 | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF);
}

uint32_t ColourRefToArgb(uint32_t colour) {
    return OpaqueArgb(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

CBitmapRes* LoadSizingBitmap(const std::string& name) {
    if (name.empty()) return nullptr;
    return LoadBitmapFile(g_serviceSettings.serviceType == 0 ? name.c_str() : GetUIResPath(name.c_str()));
}

void ShowControlTooltip(const UIWindow& control, const std::string& text, int dx, int dy) {
    if (text.empty()) return;
    int x = 0, y = 0;
    // Starting from 0, 0 yields the control's own corner in screen coordinates.
    control.ClientToScreen(&x, &y);
    g_uiMode.ShowBalloonText(text, x + dx, y + dy, 0xFFFFFFFF);
}
