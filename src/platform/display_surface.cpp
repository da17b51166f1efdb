// The DirectDraw object, surfaces (lock, unlock, blit, colour fill, key) and clippers.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/display_internal.h"
#include "platform/window_internal.h"

namespace platform {
namespace {

// Implements the DirectDraw-style object and its surfaces on top of SDL and GL. DirectDrawCreateEx
// takes the GL context, the object makes surfaces, and their Lock, Unlock and Blt move pixels
// between callers and GL. A surface is either a target, whose picture lives in GL and is read back
// only for the time of a lock, or a plain one, whose pixels lie in m_pixels, are made on first use
// and are mirrored by a texture. The version count marks changed plain pixels, and pixelsOnGl
// marks a plain surface whose current picture is only in its mirror. Work that touches a target
// has to run on the main thread.
constexpr uint32_t kMaxSide = 16384;

Rect Whole(const SurfaceDesc& d) { return {0, 0, int32_t(d.width), int32_t(d.height)}; }
int32_t Width(const Rect& r) { return r.right - r.left; }
int32_t Height(const Rect& r) { return r.bottom - r.top; }

// A checked, non-empty rectangle: its first row written pixel by pixel, then copied down, as a fill
// often covers a whole page.
void FillPixels(const SurfaceDesc& desc, uint8_t* pixels, const Rect& r, uint32_t value) {
    const uint32_t bytes = BytesPerPixel(desc.pixelFormat);
    uint8_t* first = pixels + size_t(r.top) * size_t(desc.pitch) + size_t(r.left) * bytes;
    // Only this row goes through WritePixel. The rows below are copies of it, so a fill of 640 by
    // 480 writes 640 pixels singly and then copies 479 rows.
    for (int32_t x = 0; x < Width(r); ++x) WritePixel(first + size_t(x) * bytes, bytes, value);
    const size_t rowBytes = size_t(Width(r)) * bytes;
    for (int32_t y = 1; y < Height(r); ++y)
        std::memcpy(first + size_t(y) * size_t(desc.pitch), first, rowBytes);
}

// Copies between processor-side pixels, nearest-sampled when the sizes differ, skipping the key colour.
void CopyPixels(const SurfaceDesc& sd, const uint8_t* src, const Rect& s, const SurfaceDesc& dd, uint8_t* dst,
                const Rect& d, bool keyed) {
    const uint32_t sb = BytesPerPixel(sd.pixelFormat), db = BytesPerPixel(dd.pixelFormat);
    // Equal formats let the raw value pass untouched, which avoids a round trip through RGBA for
    // each pixel.
    const bool same = std::memcmp(&sd.pixelFormat, &dd.pixelFormat, sizeof(PixelFormat)) == 0;
    const PixelCodec from(sd.pixelFormat), to(dd.pixelFormat);
    for (int32_t y = 0; y < Height(d); ++y) {
        // The product is taken in 64 bits before the division, which rounds down. Stretching 2
        // rows to 4 reads source rows 0, 0, 1, 1, so the result stays below the source height.
        const int32_t sy = s.top + int32_t(int64_t(y) * Height(s) / Height(d));
        for (int32_t x = 0; x < Width(d); ++x) {
            const int32_t sx = s.left + int32_t(int64_t(x) * Width(s) / Width(d));
            const uint32_t p = ReadPixel(src + size_t(sy) * uint32_t(sd.pitch) + size_t(sx) * sb, sb);
            // The key is compared with the raw source value, before any conversion, and both ends
            // of its range count as key. A skipped pixel leaves the destination as it was.
            if (keyed && p >= sd.srcBltKey.low && p <= sd.srcBltKey.high) continue;
            const uint32_t out = same ? p : to.FromRgba(from.ToRgba(p));
            WritePixel(dst + size_t(d.top + y) * uint32_t(dd.pitch) + size_t(d.left + x) * db, db, out);
        }
    }
}

// Writes an RGBA picture into processor-side pixels, nearest-sampled to the size of d. The rows of
// rgba are packed at the width of s, and only the size of s is used: its left and top are not
// added, so the picture has to start at element 0.
void Deliver(const std::vector<uint32_t>& rgba, const Rect& s, const SurfaceDesc& dd, uint8_t* dst,
             const Rect& d) {
    const uint32_t db = BytesPerPixel(dd.pixelFormat);
    const PixelCodec to(dd.pixelFormat);
    for (int32_t y = 0; y < Height(d); ++y) {
        const int32_t sy = int32_t(int64_t(y) * Height(s) / Height(d));
        for (int32_t x = 0; x < Width(d); ++x) {
            const int32_t sx = int32_t(int64_t(x) * Width(s) / Width(d));
            const uint32_t c = rgba[size_t(sy) * Width(s) + sx];
            WritePixel(dst + size_t(d.top + y) * uint32_t(dd.pitch) + size_t(d.left + x) * db, db,
                       to.FromRgba(c));
        }
    }
}

}  // namespace

const Guid IID_IDirect3DHALDevice{
    {0xE0, 0x3D, 0xE6, 0x84, 0xAA, 0x46, 0xCF, 0x11, 0x81, 0x6F, 0x00, 0x00, 0xC0, 0x20, 0x15, 0x6E}};
const Guid IID_IDirect3DTnLHalDevice{
    {0x78, 0x9E, 0x04, 0xF5, 0x61, 0x48, 0xD2, 0x11, 0xA4, 0x07, 0x00, 0xA0, 0xC9, 0x06, 0x29, 0xA8}};

uint32_t RefCounted::Release() {
    // The count is kept in a local because the member is gone once the object has deleted itself.
    const uint32_t left = --m_refs;
    if (left == 0) delete this;
    return left;
}

void GetClientRect(WindowHandle window, Rect* out) {
    // A window other than the main one, or a main one not yet made, reports an empty rectangle.
    int w = 0, h = 0;
    if (window == MainWindow() && MainSdlWindow()) SDL_GetWindowSize(MainSdlWindow(), &w, &h);
    *out = {0, 0, w, h};
}

// --- surfaces

Surface::Surface(const SurfaceDesc& desc) : m_desc(desc), m_gl(new SurfaceGl) {
    // Records which generation of GL the surface's objects belong to.
    m_gl->generation = gl::Generation();
}

Surface::~Surface() {
    // Gives back the one reference this surface holds on each attached surface; a caller that took
    // its own through GetAttachedSurface keeps that surface alive.
    if (m_attachedBack) m_attachedBack->Release();
    if (m_attachedZ) m_attachedZ->Release();
    gl::DeleteSurfaceObjects(*m_gl);
    delete m_gl;
}

bool Surface::IsTarget() const { return m_gl->target; }

// Null stands for the whole surface. A rectangle that is empty, inverted or reaches past an edge
// is refused, not clipped, so the pixel loops can index with the result without further checks.
HRESULT Surface::CheckRect(const Rect* rect, Rect& out) const {
    out = rect ? *rect : Whole(m_desc);
    if (out.left < 0 || out.top < 0 || out.right > int32_t(m_desc.width) ||
        out.bottom > int32_t(m_desc.height) || out.left >= out.right || out.top >= out.bottom)
        return DDERR_INVALIDPARAMS;
    return DD_OK;
}

HRESULT Surface::GetSurfaceDesc(SurfaceDesc* out) const {
    if (!out) return DDERR_INVALIDPARAMS;
    *out = m_desc;
    // The description carries no pixel address here; one is handed out by Lock.
    out->surface = nullptr;
    return DD_OK;
}

// Makes sure the processor-side pixels exist and are current: zero-filled on first use, then
// overwritten from the mirror when the picture is there. False means no memory or the wrong
// thread, and leaves m_pixels empty.
bool Surface::MakePixels() {
    if (!m_pixels.empty()) return true;
    try {
        m_pixels.assign(size_t(m_desc.pitch) * m_desc.height, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (m_gl->pixelsOnGl) {
        // Off the main thread GL cannot be read: the pixels wait for a call on it.
        if (!gl::OnMainThread()) {
            // The blank storage has to go again, otherwise the next call would find it non-empty
            // and take it for the real picture.
            m_pixels.clear();
            return false;
        }
        // A mirror lost with its GL context leaves the surface blank.
        std::vector<uint32_t> rgba;
        const Rect whole = Whole(m_desc);
        if (gl::ReadMirror(*m_gl, m_desc.width, m_desc.height, rgba))
            Deliver(rgba, whole, m_desc, m_pixels.data(), whole);
        // From here on m_pixels is the current copy, so later calls do not read GL again.
        m_gl->pixelsOnGl = false;
    }
    return true;
}

// Hands out a pointer to the rectangle's first pixel. On a plain surface it points into the whole
// picture; on a target it points to a temporary copy of just the rectangle, which Unlock writes
// back. Depth surfaces have no pixels to give, and a second lock before Unlock is refused.
HRESULT Surface::Lock(const Rect* rect, SurfaceDesc* out, uint32_t flags) {
    if (!out || (m_desc.caps.caps & DDSCAPS_ZBUFFER)) return DDERR_INVALIDPARAMS;
    if (m_locked) return DDERR_SURFACEBUSY;
    Rect r;
    if (HRESULT hr = CheckRect(rect, r); hr < 0) return hr;
    const uint32_t bytes = BytesPerPixel(m_desc.pixelFormat);
    // A batched draw may still sample the old pixels.
    if (!IsTarget() && !(flags & DDLOCK_READONLY) && gl::OnMainThread()) gl::FlushActiveDevice();
    if (IsTarget()) {
        if (!gl::OnMainThread()) return DDERR_SURFACEBUSY;
        std::vector<uint32_t> rgba;
        gl::ReadTarget(*m_gl, r, rgba);
        // The copy's rows are rounded up to a multiple of four bytes: 3 pixels of 2 bytes take 6,
        // giving a pitch of 8. It must be set before Deliver, which steps through the rows by it.
        m_desc.pitch = int32_t((uint32_t(Width(r)) * bytes + 3) & ~3u);
        m_pixels.assign(size_t(m_desc.pitch) * Height(r), 0);
        Deliver(rgba, {0, 0, Width(r), Height(r)}, m_desc, m_pixels.data(), {0, 0, Width(r), Height(r)});
        m_gl->lockRect = r;
        m_gl->lockFlags = flags;
        // Unlock compares against this to tell whether the caller wrote anything.
        m_gl->lockSnapshot = m_pixels;
        *out = m_desc;
        out->surface = m_pixels.data();
    } else {
        if (!MakePixels()) return DDERR_OUTOFVIDEOMEMORY;
        m_gl->lockFlags = flags;
        *out = m_desc;
        // The pitch remains that of the whole surface, so the caller steps from row to row across
        // the pixels outside the rectangle.
        out->surface = m_pixels.data() + size_t(r.top) * uint32_t(m_desc.pitch) + size_t(r.left) * bytes;
    }
    m_locked = true;
    return DD_OK;
}

// Ends a lock using the rectangle and flags that Lock stored; the argument is ignored. A plain
// surface only has its version raised, while a target has its changed pixels sent back to GL.
HRESULT Surface::Unlock(const Rect*) {
    if (!m_locked) return DDERR_NOTLOCKED;
    m_locked = false;
    if (!IsTarget()) {
        // Pixels only read leave the mirror as it is.
        if (!(m_gl->lockFlags & DDLOCK_READONLY)) ++m_gl->version;
        return DD_OK;
    }
    // The write-back is skipped for a read-only lock and for a copy that still equals the
    // snapshot.
    if (!(m_gl->lockFlags & DDLOCK_READONLY) && m_pixels != m_gl->lockSnapshot) {
        const Rect& r = m_gl->lockRect;
        const uint32_t bytes = BytesPerPixel(m_desc.pixelFormat);
        std::vector<uint32_t> rgba(size_t(Width(r)) * Height(r));
        const PixelCodec codec(m_desc.pixelFormat);
        for (int32_t y = 0; y < Height(r); ++y)
            for (int32_t x = 0; x < Width(r); ++x)
                rgba[size_t(y) * Width(r) + x] =
                    codec.ToRgba(ReadPixel(m_pixels.data() + size_t(y) * m_desc.pitch + x * bytes, bytes));
        gl::WriteTarget(*m_gl, r, rgba);
    }
    // A target's picture lives in GL, so the temporary copy and its memory are let go.
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_gl->lockSnapshot.clear();
    return DD_OK;
}

// Fills or copies, choosing the path by where each side's picture lives: target to target and
// plain to target stay in GL, target to plain tries GL first and then reads back, and plain to
// plain runs on the processor. Sizes may differ. Either side being locked, or a target used off
// the main thread, gives DDERR_SURFACEBUSY.
HRESULT Surface::Blt(const Rect* dst, Surface* src, const Rect* srcRect, uint32_t flags, const BltFx* fx) {
    if (m_locked || (src && src->m_locked)) return DDERR_SURFACEBUSY;
    if ((IsTarget() || (src && src->IsTarget())) && !gl::OnMainThread()) return DDERR_SURFACEBUSY;
    Rect d;
    const bool primary = (m_desc.caps.caps & DDSCAPS_PRIMARYSURFACE) != 0;
    if (primary && dst) {
        d = *dst;  // the window's frame buffer takes any rectangle; GL clips it
    } else if (HRESULT hr = CheckRect(dst, d); hr < 0) {
        return hr;
    }
    // Draws already batched may sample this surface, so they are sent before its pixels change.
    if (!IsTarget() && gl::OnMainThread()) gl::FlushActiveDevice();
    if (flags & DDBLT_COLORFILL) {
        if (!fx) return DDERR_INVALIDPARAMS;
        if (IsTarget()) {
            // The top byte is forced to 0xFF, so a fill value without alpha still gives an opaque
            // colour.
            gl::FillTarget(*m_gl, d, PixelCodec(m_desc.pixelFormat).ToRgba(fx->fillColor) | 0xFF000000u);
            return DD_OK;
        }
        if (!MakePixels()) return DDERR_OUTOFVIDEOMEMORY;
        FillPixels(m_desc, m_pixels.data(), d, fx->fillColor);
        ++m_gl->version;
        return DD_OK;
    }
    if (!src) return DDERR_INVALIDPARAMS;
    Rect s;
    if (HRESULT hr = src->CheckRect(srcRect, s); hr < 0) return hr;
    // Keying needs both the caller's flag and a key set on the source; with the flag alone the
    // copy is a plain one.
    const bool keyed = (flags & DDBLT_KEYSRC) && (src->m_desc.flags & DDSD_CKSRCBLT);
    // On success the picture went straight into this surface's mirror and the processor-side
    // pixels are stale, so they are dropped. On failure the read-back further down does the same
    // job.
    if (!IsTarget() && src->IsTarget() && gl::CopyTargetToMirror(*src->m_gl, s, this, d)) {
        m_pixels.clear();
        m_pixels.shrink_to_fit();
        return DD_OK;
    }
    // A picture drawn onto a target is drawn from its mirror, which may be its only copy.
    const bool srcNeedsPixels = !src->IsTarget() && !(IsTarget() && src->m_gl->pixelsOnGl);
    // Storage is made before any copying starts, so running out of memory leaves the destination's
    // picture unchanged.
    if ((!IsTarget() && !MakePixels()) || (srcNeedsPixels && !src->MakePixels()))
        return DDERR_OUTOFVIDEOMEMORY;
    if (IsTarget() && src->IsTarget()) {
        gl::CopyTarget(*src->m_gl, s, *m_gl, d);
        // A copy to the primary surface is shown at once, without waiting for Flip.
        if (primary) gl::Present();
    } else if (IsTarget()) {
        const uint32_t texture = gl::Mirror(src);
        if (!texture) return DDERR_SURFACEBUSY;
        gl::DrawPicture(*m_gl, d, texture, src->m_desc.width, src->m_desc.height, s, keyed);
    } else if (src->IsTarget()) {
        std::vector<uint32_t> rgba;
        gl::ReadTarget(*src->m_gl, s, rgba);
        // ReadTarget returned just the rectangle s, so its origin within rgba is 0, 0.
        Deliver(rgba, {0, 0, Width(s), Height(s)}, m_desc, m_pixels.data(), d);
        ++m_gl->version;
    } else {
        CopyPixels(src->m_desc, src->m_pixels.data(), s, m_desc, m_pixels.data(), d, keyed);
        ++m_gl->version;
    }
    return DD_OK;
}

HRESULT Surface::BltFast(int32_t x, int32_t y, Surface* src, const Rect* srcRect, uint32_t flags) {
    if (!src) return DDERR_INVALIDPARAMS;
    Rect s;
    if (HRESULT hr = src->CheckRect(srcRect, s); hr < 0) return hr;
    // The destination takes the source's size, so nothing is scaled: a 64 by 32 source at 10, 20
    // covers 10, 20 to 74, 52. Blt then checks it like any other rectangle.
    const Rect d{x, y, x + Width(s), y + Height(s)};
    return Blt(&d, src, &s, (flags & DDBLTFAST_SRCCOLORKEY) ? DDBLT_KEYSRC : 0, nullptr);
}

// The result carries a new reference that the caller has to release. When both kinds are asked for
// and attached, the depth surface wins.
HRESULT Surface::GetAttachedSurface(const SurfaceCaps& caps, Surface** out) {
    if (!out) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    Surface* found = nullptr;
    if ((caps.caps & DDSCAPS_BACKBUFFER) && m_attachedBack) found = m_attachedBack;
    if ((caps.caps & DDSCAPS_ZBUFFER) && m_attachedZ) found = m_attachedZ;
    if (!found) return DDERR_NOTFOUND;  // no mip levels: textures have one level here
    found->AddRef();
    *out = found;
    return DD_OK;
}

// Accepts one depth surface per target. The depth storage is made by AttachDepth on the target
// itself; the surface passed in is kept, with a reference, so that GetAttachedSurface can return
// it.
HRESULT Surface::AddAttachedSurface(Surface* surface) {
    if (!surface || !(surface->m_desc.caps.caps & DDSCAPS_ZBUFFER) || !IsTarget() || m_attachedZ)
        return DDERR_INVALIDPARAMS;
    if (!gl::OnMainThread() || !gl::AttachDepth(*m_gl)) return DDERR_OUTOFVIDEOMEMORY;
    surface->AddRef();
    m_attachedZ = surface;
    return DD_OK;
}

HRESULT Surface::Flip() {
    if (!(m_desc.caps.caps & DDSCAPS_PRIMARYSURFACE) || !gl::OnMainThread()) return DDERR_INVALIDPARAMS;
    gl::Present();
    return DD_OK;
}

// GL contexts are not lost when the window loses the screen.
HRESULT Surface::IsLost() const { return DD_OK; }
HRESULT Surface::Restore() { return DD_OK; }
HRESULT Surface::SetClipper(Clipper*) { return DD_OK; }

HRESULT Clipper::SetHWnd(uint32_t, WindowHandle window) {
    m_window = window;
    return DD_OK;
}

// --- the DirectDraw object

HRESULT DirectDrawCreateEx(const Guid*, DirectDraw** out) {
    if (!out) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    // Each DirectDraw holds the GL context from here until its destructor, so the object is made
    // only once the context is there.
    if (!gl::AcquireContext()) return E_FAIL;
    *out = new DirectDraw();
    return DD_OK;
}

DirectDraw::~DirectDraw() {
    // The window leaves full screen before the context is released.
    if (m_fullScreen && MainSdlWindow()) SDL_SetWindowFullscreen(MainSdlWindow(), 0);
    gl::ReleaseContext();
}

HRESULT DirectDraw::SetCooperativeLevel(WindowHandle window, uint32_t flags) {
    if (!window || window != MainWindow()) return DDERR_INVALIDPARAMS;
    m_window = window;
    const bool full = (flags & DDSCL_FULLSCREEN) != 0;
    // SDL returns 0 on success, so a nonzero result is the failure. The window is switched only
    // when the state changes, and m_fullScreen keeps its old value if the switch fails.
    if (full != m_fullScreen &&
        SDL_SetWindowFullscreen(MainSdlWindow(), full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0))
        return E_FAIL;
    m_fullScreen = full;
    return DD_OK;
}

// The desktop keeps its mode; the frame is scaled to it when presented.
HRESULT DirectDraw::SetDisplayMode(uint32_t width, uint32_t height, uint32_t bits, uint32_t, uint32_t) {
    if (!m_fullScreen) return DDERR_NOTINITIALIZED;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || (bits != 16 && bits != 32))
        return DDERR_UNSUPPORTED;
    // Nothing is resized here: CreateTarget takes the size and format of the primary surface from
    // these values, so the mode has to be set before that surface is created.
    m_modeWidth = width, m_modeHeight = height, m_modeBits = bits;
    return DD_OK;
}

// Makes a surface drawn by GL, and for a flipping primary its back buffer too. The pixel format
// asked for is replaced by the display's, and a primary also has its size replaced, by the mode in
// full screen or by the drawable size in a window.
HRESULT DirectDraw::CreateTarget(SurfaceDesc desc, Surface** out) {
    if (!gl::OnMainThread()) return DDERR_UNSUPPORTED;
    const bool primary = (desc.caps.caps & DDSCAPS_PRIMARYSURFACE) != 0;
    desc.pixelFormat = DisplayPixelFormat(m_fullScreen ? m_modeBits : 0);
    desc.flags |= DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT | DDSD_PITCH;
    if (primary) {
        int w = 0, h = 0;
        gl::DrawableSize(w, h);
        desc.width = m_fullScreen ? m_modeWidth : uint32_t(w);
        desc.height = m_fullScreen ? m_modeHeight : uint32_t(h);
    }
    if (desc.width == 0 || desc.height == 0 || desc.width > kMaxSide || desc.height > kMaxSide)
        return DDERR_INVALIDPARAMS;
    desc.pitch = int32_t(desc.width * BytesPerPixel(desc.pixelFormat));
    auto* surface = new Surface(desc);
    SurfaceGl& gl = *surface->m_gl;
    if (primary) {
        // The primary stands for the window's own frame buffer, so it only records its size; other
        // targets get GL objects from MakeTarget.
        gl.target = true, gl.width = desc.width, gl.height = desc.height;
    } else if (!gl::MakeTarget(gl, desc.width, desc.height)) {
        surface->Release();
        return DDERR_OUTOFVIDEOMEMORY;
    }
    if (primary && (desc.caps.caps & DDSCAPS_FLIP) && desc.backBufferCount > 0) {
        SurfaceDesc back = desc;
        // Dropping the primary and flip bits sends the nested call down the off-screen path and
        // ends the recursion after one level. A backBufferCount of 2 therefore still gives one
        // back buffer, of the primary's size.
        back.caps.caps = DDSCAPS_BACKBUFFER | DDSCAPS_3DDEVICE;
        back.backBufferCount = 0;
        if (HRESULT hr = CreateTarget(back, &surface->m_attachedBack); hr < 0) {
            surface->Release();
            return hr;
        }
    }
    *out = surface;
    return DD_OK;
}

// Sends primary and 3D surfaces to CreateTarget and makes the others here, as depth or plain
// surfaces. For these a width and height are needed, both flagged and within 1 to 16384.
HRESULT DirectDraw::CreateSurface(const SurfaceDesc& asked, Surface** out) {
    if (!out) return DDERR_INVALIDPARAMS;
    *out = nullptr;
    const uint32_t caps = asked.caps.caps;
    if (caps & (DDSCAPS_PRIMARYSURFACE | DDSCAPS_3DDEVICE)) return CreateTarget(asked, out);
    SurfaceDesc desc = asked;
    if (!(desc.flags & DDSD_WIDTH) || !(desc.flags & DDSD_HEIGHT) || desc.width == 0 || desc.height == 0 ||
        desc.width > kMaxSide || desc.height > kMaxSide)
        return DDERR_INVALIDPARAMS;
    // A depth surface gets no pixel format or pitch of its own, as it is never locked and serves
    // only to be attached.
    if (caps & DDSCAPS_ZBUFFER) {
        *out = new Surface(desc);
        return DD_OK;
    }
    if (!(desc.flags & DDSD_PIXELFORMAT))
        desc.pixelFormat = DisplayPixelFormat(m_fullScreen ? m_modeBits : 0);
    const uint32_t bytes = BytesPerPixel(desc.pixelFormat);
    if (bytes != 2 && bytes != 4) return DDERR_INVALIDPIXELFORMAT;
    desc.flags |= DDSD_PIXELFORMAT | DDSD_PITCH;
    // Rows are packed without padding: 5 pixels of 2 bytes give a pitch of 10. The largest, 16384
    // pixels of 4 bytes, is 65536 and fits the signed field. The pixels themselves are not
    // allocated until MakePixels.
    desc.pitch = int32_t(desc.width * bytes);
    auto* surface = new (std::nothrow) Surface(desc);
    if (!surface) return DDERR_OUTOFVIDEOMEMORY;
    *out = surface;
    return DD_OK;
}

HRESULT DirectDraw::CreateClipper(uint32_t, Clipper** out) {
    if (!out) return DDERR_INVALIDPARAMS;
    *out = new Clipper();
    return DD_OK;
}

HRESULT DirectDraw::WaitForVerticalBlank(uint32_t) { return DD_OK; }  // presenting waits when vsync is on
HRESULT DirectDraw::RestoreAllSurfaces() { return DD_OK; }
std::string DirectDraw::GetDriverIdentity() const { return gl::DriverIdentity(); }

HRESULT DirectDraw::QueryDirect3D(Direct3D** out) {
    if (!out) return DDERR_INVALIDPARAMS;
    // The Direct3D object is a member of this one and shares its count, so the pointer handed out
    // is paid for with a reference on the DirectDraw object.
    AddRef();
    *out = &m_direct3d;
    return DD_OK;
}

// Counting goes to the owner, so a held Direct3D pointer keeps the whole DirectDraw object alive.
uint32_t Direct3D::AddRef() { return m_owner->AddRef(); }
uint32_t Direct3D::Release() { return m_owner->Release(); }

// Offers 16-bit depth, 24-bit depth in 32 bits, and the latter with stencil in the top 8 bits, in
// that order. The callback can stop the list early, which still counts as success; each entry
// lives on the stack, so a callback has to copy what it wants to keep.
HRESULT Direct3D::EnumZBufferFormats(const Guid&, EnumPixelFormatsCallback callback, void* context) {
    PixelFormat formats[3];
    formats[0] = {DDPF_ZBUFFER, 16, 0, 0xFFFF, 0, 0};
    formats[1] = {DDPF_ZBUFFER, 32, 0, 0xFFFFFF, 0, 0};
    formats[2] = {DDPF_ZBUFFER | DDPF_STENCILBUFFER, 32, 0, 0xFFFFFF, 0xFF000000, 0};
    for (PixelFormat& f : formats)
        if (callback(&f, context) == D3DENUMRET_CANCEL) break;
    return DD_OK;
}

}  // namespace platform
