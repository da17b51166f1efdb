// Keeping a rectangle of the render target aside and putting it back.
#include "render/screen_patch.h"

#include "render/display_device.h"

using namespace platform;

// Copies a rectangle of a target into an off-screen surface that this object owns, and copies it
// back later. Save gets a surface of the right size from MakeSurface and records the outcome in
// m_kept, which Restore checks before it touches any surface.
CScreenPatch::~CScreenPatch() {
    if (m_surface) m_surface->Release();
}

bool CScreenPatch::MakeSurface(int width, int height) {
    SurfaceDesc desc;
    // Reused only when both the size and the DirectDraw object match, so repeated saves of one
    // size create no new surface.
    if (m_surface && m_owner == g_displayDevice.DirectDraw() && m_surface->GetSurfaceDesc(&desc) >= 0 &&
        desc.width == uint32_t(width) && desc.height == uint32_t(height))
        return true;
    if (m_surface) m_surface->Release();
    m_surface = nullptr;
    m_owner = g_displayDevice.DirectDraw();
    if (!m_owner) return false;
    desc = {};
    desc.flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    desc.caps.caps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    desc.width = uint32_t(width), desc.height = uint32_t(height);
    desc.pixelFormat = {DDPF_RGB, 32, 0xFF0000, 0xFF00, 0xFF, 0};
    return m_owner->CreateSurface(desc, &m_surface) >= 0;
}

bool CScreenPatch::Save(Surface* target, const Rect& rect) {
    // Cleared first, so that after a failed save Restore refuses instead of putting older pixels
    // back.
    m_kept = false;
    m_rect = rect;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return m_kept = true;
    if (!target || !MakeSurface(width, height)) return false;
    m_kept = m_surface->Blt(nullptr, target, &m_rect, DDBLT_WAIT, nullptr) >= 0;
    return m_kept;
}

bool CScreenPatch::Restore(Surface* target) {
    if (!m_kept) return false;
    // After an empty Save m_surface may still be null, so this comes before the blit.
    if (m_rect.right <= m_rect.left || m_rect.bottom <= m_rect.top) return true;
    return target && target->Blt(&m_rect, m_surface, nullptr, DDBLT_WAIT, nullptr) >= 0;
}
