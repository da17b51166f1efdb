// Off-screen pictures in the display format and the stretched wallpaper.
#include "render/surface.h"

#include "platform/display.h"
#include "render/display_device.h"

using namespace platform;

// Holds a picture in an off-screen surface of the primary display's pixel format and blits it to
// the render target. Create makes the surface, Update fills it from 32-bit pixels, and the draw
// methods copy it out, either clipped and colour-keyed or stretched. Without a surface, updating,
// clearing and drawing do nothing. The wallpaper variant sends its pixels through a temporary
// CSurface and stretches that over its own surface.
CSurface::CSurface(uint32_t width, uint32_t height) { Create(width, height); }

// Takes over the caller's reference: no AddRef here, yet the destructor and Create release the
// surface. The size is kept as given, without Create's rounding.
CSurface::CSurface(uint32_t width, uint32_t height, Surface* surface)
    : m_width(width), m_height(height), m_surface(surface) {}

CSurface::~CSurface() {
    if (m_surface) m_surface->Release();
}

bool CSurface::Create(uint32_t width, uint32_t height) {
    // Rounded up to a multiple of 4: 5 becomes 8, 8 stays 8.
    m_width = (width + 3) & ~3u;
    m_height = (height + 3) & ~3u;
    if (m_surface) m_surface->Release();
    m_surface = nullptr;
    platform::DirectDraw* dd = g_displayDevice.DirectDraw();
    if (!dd) return false;
    SurfaceDesc desc;
    desc.flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_CKSRCBLT | DDSD_PIXELFORMAT;
    desc.caps.caps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    desc.width = m_width, desc.height = m_height;
    desc.pixelFormat = g_displayDevice.PrimaryDesc().pixelFormat;
    // Full red and blue without green is the transparent colour, which the keyed blit in
    // DrawSurface leaves out.
    desc.srcBltKey.low = desc.srcBltKey.high = g_displayDevice.RedMask() | g_displayDevice.BlueMask();
    return dd->CreateSurface(desc, &m_surface) >= 0;
}

void CSurface::Update(int x, int y, int w, int h, const uint32_t* pixels, bool, int rowLength) {
    if (!m_surface || w <= 0 || h <= 0 || !pixels) return;
    const Rect rect{x, y, x + w, y + h};
    SurfaceDesc locked;
    if (m_surface->Lock(&rect, &locked, DDLOCK_WAIT | DDLOCK_WRITEONLY) < 0) return;
    // rowLength counts pixels, not bytes; 0 means the rows follow each other without a gap.
    const int step = rowLength ? rowLength : w;
    auto* row = static_cast<uint8_t*>(locked.surface);
    if (locked.pixelFormat.bitCount == 16) {
        const uint32_t key = g_displayDevice.PackRgb(255, 0, 255);
        for (int j = 0; j < h; ++j, row += locked.pitch) {
            auto* out = reinterpret_cast<uint16_t*>(row);
            for (int i = 0; i < w; ++i) {
                const uint32_t v = pixels[size_t(j) * step + i];
                const uint32_t p = g_displayDevice.PackRgb((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
                if (p != key) out[i] = uint16_t(p);
            }
        }
    } else {
        for (int j = 0; j < h; ++j, row += locked.pitch)
            for (int i = 0; i < w; ++i) reinterpret_cast<uint32_t*>(row)[i] = pixels[size_t(j) * step + i];
    }
    m_surface->Unlock(&rect);
}

void CSurface::Clear(const Rect* rect, uint32_t color) {
    if (!m_surface) return;
    BltFx fx;
    fx.fillColor = g_displayDevice.PackRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    m_surface->Blt(rect, nullptr, nullptr, DDBLT_COLORFILL | DDBLT_WAIT, &fx);
}

void CSurface::DrawSurface(int x, int y, int w, int h, uint32_t) {
    Surface* target = g_displayDevice.RenderTarget();
    if (!m_surface || !target) return;
    // From here w and h serve as the right and bottom edges in the picture, so cutting the left
    // side leaves them alone. With x = -10 and w = 50 on a wide screen, sx becomes 10 and x
    // becomes 0: picture columns 10 to 49 land on screen columns 0 to 39.
    if (x + w > g_displayDevice.Width()) w = g_displayDevice.Width() - x;
    if (y + h > g_displayDevice.Height()) h = g_displayDevice.Height() - y;
    int sx = 0, sy = 0;
    if (x < 0) sx = -x, x = 0;
    if (y < 0) sy = -y, y = 0;
    if (sx >= w || sy >= h) return;
    const Rect source{sx, sy, w, h};
    target->BltFast(x, y, m_surface, &source, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
}

void CSurface::DrawSurfaceStretch(int, int, int w, int h) {
    Surface* target = g_displayDevice.RenderTarget();
    if (!m_surface || !target) return;
    // The position passed in is ignored: the picture is stretched from the target's top left
    // corner.
    const Rect rect{0, 0, w, h};
    target->Blt(&rect, m_surface, nullptr, DDBLT_WAIT, nullptr);
}

void CSurfaceWallpaper::Update(int, int, int w, int h, const uint32_t* pixels, bool blackIsTransparent,
                               int rowLength) {
    if (!m_surface || w <= 0 || h <= 0) return;
    // Update copies pixels one to one, so the scaling needs a second surface to blit from.
    CSurface picture{uint32_t(w), uint32_t(h)};
    picture.CSurface::Update(0, 0, w, h, pixels, blackIsTransparent, rowLength);
    // Only the picture's own pixels are stretched, not the padding of its rounded-up surface.
    const Rect source{0, 0, w, h};
    if (picture.GetSurface()) m_surface->Blt(nullptr, picture.GetSurface(), &source, DDBLT_WAIT, nullptr);
}
