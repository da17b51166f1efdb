// The context over a display surface: GDI on its locked pixels, block updates, fills and 16-bit texture
// regions converted to the display format.
#include "platform/display.h"
#include "render/dc.h"
#include "render/display_device.h"
#include "render/texture.h"

using namespace platform;

CDCSurface::CDCSurface(uint32_t width, uint32_t height, platform::Surface* surface)
    : m_surface(width, height, surface) {}

CDCSurface::CDCSurface(uint32_t width, uint32_t height) : m_surface(width, height) {}

// If either side is too small, the surface is made anew with both sides as asked.
void CDCSurface::Resize(uint32_t width, uint32_t height) {
    if (m_surface.Width() < width || m_surface.Height() < height) m_surface.Create(width, height);
}

// The surface stays locked while its DC lives.
bool CDCSurface::GetDC(gdi::HDC* out) {
    *out = nullptr;
    platform::Surface* s = m_surface.GetSurface();
    SurfaceDesc desc;
    // On failure the result stays null and nothing is left locked, so a caller that passes it on
    // to ReleaseDC does no harm.
    if (!s || s->Lock(nullptr, &desc, DDLOCK_WAIT) < 0) return false;
    *out = gdi::CreatePixelDC(desc.surface, int(desc.width), int(desc.height), desc.pitch, desc.pixelFormat);
    // Without a DC no ReleaseDC call would undo the lock, so it is undone here.
    if (!*out) s->Unlock(nullptr);
    return *out != nullptr;
}

// A null DC means that GetDC kept no lock. Otherwise the DC goes first, since it draws on pixels
// that are reachable only while the surface is locked.
void CDCSurface::ReleaseDC(gdi::HDC dc) {
    if (!dc) return;
    gdi::DeleteDC(dc);
    m_surface.GetSurface()->Unlock(nullptr);
}

void CDCSurface::Update(int x, int y, int w, int h, const uint32_t* pixels, bool skipKey) {
    m_surface.Update(x, y, w, h, pixels, skipKey, w);
}

// The block keeps its source size here, as the target size is not used, and flag takes the place
// that skipKey has in Update.
void CDCSurface::UpdateEx(int x, int y, int sourceW, int sourceH, int, int, const uint32_t* pixels,
                          bool flag) {
    m_surface.Update(x, y, sourceW, sourceH, pixels, flag, sourceW);
}

void CDCSurface::BltFrom(int x, int y, int w, int h, CDC* source) {
    auto* from = dynamic_cast<CDCSurface*>(source);
    // A bitmap context as source casts to null and draws nothing; only another surface context can
    // be copied from.
    if (!from || !m_surface.GetSurface() || !from->m_surface.GetSurface()) return;
    const Rect rect{0, 0, w, h};
    // The source's colour key applies, so its key pixels leave this surface as it was.
    m_surface.GetSurface()->BltFast(x, y, from->m_surface.GetSurface(), &rect,
                                    DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT);
}

void CDCSurface::Clear(const Rect* rect, uint32_t color) { m_surface.Clear(rect, color); }

void CDCSurface::DrawToScreen(int x, int y, int w, int h, uint32_t color) {
    m_surface.DrawSurface(x, y, w, h, color);
}

void CDCSurface::DrawSurface16(int x, int y, CTexture* texture, int texelX, int texelY, int w, int h,
                               bool mirror, int repeatX, int repeatY) {
    platform::Surface* target = m_surface.GetSurface();
    // Only kind 0, with its single alpha bit, is drawn; there is no blending here as in the bitmap
    // context.
    if (!texture || texture->Kind() != 0 || !texture->GetSurface() || !target) return;
    SurfaceDesc from, to;
    if (texture->GetSurface()->Lock(nullptr, &from, DDLOCK_WAIT) < 0) return;
    if (target->Lock(nullptr, &to, DDLOCK_WAIT) >= 0) {
        const auto* texels = static_cast<const uint16_t*>(from.surface);
        // Counted in texels with the row padding included, as the index below is built from the
        // same pitch.
        const int64_t texelCount = int64_t(from.pitch / 2) * from.height;
        const int bytes = int(to.pixelFormat.bitCount / 8);
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) {
                const int64_t index = int64_t(texelY + r) * (from.pitch / 2) + texelX + c;
                // The range test has to come first, as it guards the read of the alpha bit.
                if (index < 0 || index >= texelCount || !(texels[index] & 0x8000)) continue;
                const uint16_t t = texels[index];
                // Packed once per texel, before the repeats, because the whole block has one
                // colour.
                const uint32_t p =
                    g_displayDevice.PackRgb((t >> 10 & 0x1F) * 8, (t >> 5 & 0x1F) * 8, (t & 0x1F) * 8);
                const int blockX = x + (mirror ? w - 1 - c : c) * repeatX, blockY = y + r * repeatY;
                for (int j = 0; j < repeatY; ++j)
                    for (int i = 0; i < repeatX; ++i) {
                        const int px = blockX + i, py = blockY + j;
                        if (px < 0 || py < 0 || px >= int(to.width) || py >= int(to.height)) continue;
                        // Rows are found by the pitch in bytes, which can exceed width times pixel
                        // size.
                        uint8_t* at = static_cast<uint8_t*>(to.surface) + int64_t(py) * to.pitch + px * bytes;
                        // A display pixel is written as either 16 or 32 bits, in the layout that
                        // PackRgb produced.
                        if (bytes == 2)
                            *reinterpret_cast<uint16_t*>(at) = uint16_t(p);
                        else
                            *reinterpret_cast<uint32_t*>(at) = p;
                    }
            }
        target->Unlock(nullptr);
    }
    // Stands outside the inner test, so the texture is unlocked even when the target could not be
    // locked.
    texture->GetSurface()->Unlock(nullptr);
}
