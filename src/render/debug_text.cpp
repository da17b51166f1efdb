// Text drawn with GDI straight onto the back buffer, and its measurement.
#include "render/debug_text.h"

#include <cstring>

#include "platform/display.h"
#include "render/dc.h"
#include "render/display_device.h"
#include "render/font_dc.h"

namespace {

// Runs draw with a font context over the render target; the context gives the target's reference back.
template <typename Draw>
void WithBackBufferFont(int face, int size, int weight, Draw draw) {
    platform::Surface* target = g_displayDevice.RenderTarget();
    if (!target) return;
    target->AddRef();
    CDCSurface context(uint32_t(g_displayDevice.Width()), uint32_t(g_displayDevice.Height()), target);
    CFontDC font;
    font.Attach(&context);
    const int charset = font.SelectFont(face, size, weight);
    draw(font, charset);
    font.Detach();
}

}  // namespace

int DrawDebugText(int x, int y, const char* text, uint32_t color) {
    if (!text) return 0;
    WithBackBufferFont(0, 12, 0, [&](CFontDC& font, int charset) {
        font.SetTextColor(color);
        font.TextOut(x, y, text, int(std::strlen(text)), charset);
    });
    return 0;
}

std::optional<platform::gdi::Size> MeasureDebugText(const char* text, int length, int face, int size,
                                                    int weight) {
    if (!text) return std::nullopt;
    if (length == 0) length = int(std::strlen(text));
    if (length == 0) return std::nullopt;
    platform::gdi::Size extent;
    WithBackBufferFont(face, size, weight,
                       [&](CFontDC& font, int) { font.GetTextExtentOneTag(text, length, &extent); });
    return extent;
}
