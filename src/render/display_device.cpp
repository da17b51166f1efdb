// The display device: creation of DirectDraw, surfaces, the 3D device and the z-buffer; presenting;
// the display pixel format; texture limits.
#include "render/display_device.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "core/error_box.h"
#include "platform/dialog.h"
#include "render/dc.h"
#include "render/scene_renderer.h"
#include "render/surface.h"
#include "render/texture.h"

using namespace platform;

// Opens the display in a fixed chain of DirectDraw object, surfaces, 3D device and z-buffer, where
// later steps use what earlier ones left in the members; Release undoes the chain. Drawing goes to
// m_renderTarget, which is the back buffer when there is one and the primary otherwise, and
// ShowFrame brings it to the screen by a flip, a copy or nothing at all. The pixel format measured
// from the primary drives colour packing and the renderer kind. CreateRenderer belongs after Init:
// it reads the device limits that texture sizing, mip-map flags and the wallpaper choice depend
// on.
CStaticObject<CDisplayDevice> g_displayDeviceObject;
constinit CDisplayDevice& g_displayDevice = g_displayDeviceObject.Object();
CStaticObject<DisplaySettings> g_displaySettingsObject;
constinit DisplaySettings& g_displaySettings = g_displaySettingsObject.Object();

namespace {

// Drops one reference and nulls the member, so a second Release, such as the destructor's, skips
// it.
template <class T>
void ReleaseAndClear(T*& p) {
    if (p) p->Release();
    p = nullptr;
}

// Loss 8 and shift 0 for a channel the format lacks.
void Measure(uint32_t mask, uint32_t& shift, uint32_t& loss) {
    // countr_zero(0) is 32, and shifting a 32-bit value by 32 is undefined, hence the explicit 0.
    // Mask 0xF800 gives shift 11 and, with five bits set, loss 3.
    shift = mask ? uint32_t(std::countr_zero(mask)) : 0;
    // The cap keeps a channel wider than 8 bits at loss 0 instead of wrapping below zero.
    loss = 8 - uint32_t(std::popcount(mask) > 8 ? 8 : std::popcount(mask));
}

// What a walk over the device's formats looks for (z-buffer flags, a texture kind) and where the
// match goes.
struct FormatSearch {
    uint32_t wanted;
    PixelFormat* out;
    // Set only by Take. The callers go by this and not by the enumeration's own result.
    bool found;
};

// Copies the format out during the callback and hands back next, so each visitor decides whether
// the walk goes on after a match.
HRESULT Take(FormatSearch* search, const PixelFormat* format, HRESULT next) {
    *search->out = *format;
    search->found = true;
    return next;
}

// The flags must be equal, not merely contain the wanted bits, so a search for plain depth passes
// over depth-stencil formats. Each match overwrites the one before, and a 16-bit match ends the
// walk: 32, 16, 24 yields 16, while 24, 32 yields 32.
HRESULT VisitZFormat(PixelFormat* format, void* context) {
    auto* search = static_cast<FormatSearch*>(context);
    if (format->flags != search->wanted) return D3DENUMRET_OK;
    return Take(search, format, format->bitCount == 16 ? D3DENUMRET_CANCEL : D3DENUMRET_OK);
}

// The first match ends the walk. Kinds 0 and 1 are 16-bit with one and four alpha bits, kind 2 is
// 16-bit without alpha and with five red bits on top, kind 4 is 32-bit with eight alpha bits. Kind
// 3 has no test here, so a search for it ends with found still false.
HRESULT VisitTextureFormat(PixelFormat* f, void* context) {
    auto* s = static_cast<FormatSearch*>(context);
    const bool alpha = f->flags & DDPF_ALPHAPIXELS;
    const bool match = (s->wanted == 0 && alpha && f->bitCount == 16 && f->alphaMask == 0x8000) ||
                       (s->wanted == 1 && alpha && f->bitCount == 16 && f->alphaMask == 0xF000) ||
                       (s->wanted == 2 && !alpha && f->bitCount == 16 && f->redMask == 0xF800) ||
                       (s->wanted == 4 && alpha && f->bitCount == 32 && f->alphaMask == 0xFF000000);
    return match ? Take(s, f, D3DENUMRET_CANCEL) : D3DENUMRET_OK;
}

}  // namespace

// A texture kind indexes the arrays of m_textureFormats directly, so their size has to follow the
// number of kinds.
static_assert(CDisplayDevice::kTextureFormatKinds == kTextureKindCount);

// The same values Measure gives for an empty mask: until a format is measured, PackRgb shifts each
// 8-bit channel down to 0.
CDisplayDevice::CDisplayDevice() {
    m_redShift = m_greenShift = m_blueShift = m_alphaShift = 0;
    m_redLoss = m_greenLoss = m_blueLoss = m_alphaLoss = 8;
}

int32_t CDisplayDevice::Init(WindowHandle window, const Guid* driverGuid, const Guid* deviceGuid,
                             const SurfaceDesc* mode, uint32_t flags) {
    // Stored before the steps below because they read it, and because Release needs it to leave
    // the cooperative level after a failure.
    m_window = window;
    // Refused before anything is created, so there is nothing to undo. mode may be null for a
    // window, whose size comes from its client area; full screen takes size and depth from it.
    if (!window || !deviceGuid || ((flags & kDisplayFullScreen) && !mode)) return E_INVALIDARG;
    m_fullScreen = flags & kDisplayFullScreen;
    if (m_fullScreen) ShowMainWindow(window, ShowCommand::Maximize);
    int32_t hr = CreateObjects(driverGuid, deviceGuid, mode, flags);
    if (hr < 0) {
        // A step that fails leaves the objects of the earlier steps in the members, and this drops
        // them all. hr keeps the cause; Release's own result is not used.
        Release();
        if (hr == E_FAIL) return kDisplayCreateFailed;
    }
    // After a failure Release has nulled m_device, so the error leaves here before any state is
    // set.
    if (!m_device) return hr;
    SetInitialStates();
    return hr;
}

void CDisplayDevice::SetInitialStates() {
    Device3D* d = m_device;
    d->SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    d->SetRenderState(D3DRENDERSTATE_ZFUNC, D3DCMP_LESSEQUAL);
    d->SetRenderState(D3DRENDERSTATE_TEXTUREPERSPECTIVE, 1);
    d->SetRenderState(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    // With GREATEREQUAL above, the alpha test lets 240 to 255 through; the test itself is not
    // switched on here.
    d->SetRenderState(D3DRENDERSTATE_ALPHAREF, 240);
    d->SetRenderState(D3DRENDERSTATE_COLORKEYENABLE, 1);
    d->SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
    d->SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, 1);
    d->SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_SRCALPHA);
    d->SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // Stage 0 multiplies texture by diffuse. Stage 1 computes its texture's colour plus that
    // texture's alpha times the current colour, so the opaque black border (colour 0, alpha 1)
    // leaves the stage 0 result unchanged wherever the second texture does not reach. Stage 2 ends
    // the chain.
    const uint32_t stages[][3] = {{0, D3DTSS_TEXCOORDINDEX, 0},
                                  {0, D3DTSS_COLOROP, D3DTOP_MODULATE},
                                  {0, D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                  {0, D3DTSS_COLORARG2, D3DTA_DIFFUSE},
                                  {0, D3DTSS_ALPHAOP, D3DTOP_MODULATE},
                                  {0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
                                  {0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE},
                                  {1, D3DTSS_TEXCOORDINDEX, 1},
                                  {1, D3DTSS_COLORARG1, D3DTA_TEXTURE},
                                  {1, D3DTSS_COLOROP, D3DTOP_MODULATEALPHA_ADDCOLOR},
                                  {1, D3DTSS_COLORARG2, D3DTA_CURRENT},
                                  {1, D3DTSS_ALPHAOP, D3DTOP_DISABLE},
                                  {2, D3DTSS_COLOROP, D3DTOP_DISABLE},
                                  {2, D3DTSS_ALPHAOP, D3DTOP_DISABLE},
                                  {0, D3DTSS_ADDRESSV, D3DTADDRESS_WRAP},
                                  {0, D3DTSS_MINFILTER, D3DTFN_LINEAR},
                                  {0, D3DTSS_MAGFILTER, D3DTFG_LINEAR},
                                  {1, D3DTSS_MINFILTER, D3DTFN_LINEAR},
                                  {1, D3DTSS_MAGFILTER, D3DTFG_LINEAR},
                                  {0, D3DTSS_ADDRESS, D3DTADDRESS_CLAMP},
                                  {1, D3DTSS_ADDRESS, D3DTADDRESS_BORDER},
                                  {1, D3DTSS_BORDERCOLOR, 0xFF000000}};
    for (const auto& s : stages) d->SetTextureStageState(s[0], s[1], s[2]);
}

int32_t CDisplayDevice::CreateObjects(const Guid* driverGuid, const Guid* deviceGuid, const SurfaceDesc* mode,
                                      uint32_t flags) {
    // A hardware device needs its z-buffer in video memory and a software one in system memory;
    // CreateZBuffer uses the choice made here.
    const bool hal = *deviceGuid == IID_IDirect3DHALDevice || *deviceGuid == IID_IDirect3DTnLHalDevice;
    m_zBufferMemory = hal ? DDSCAPS_VIDEOMEMORY : DDSCAPS_SYSTEMMEMORY;
    int32_t hr = CreateDirectDraw(driverGuid, flags);
    if (hr >= 0) hr = CreateSurfaces(mode, flags);
    if (hr >= 0) hr = CreateDevice(deviceGuid, flags);
    if (hr >= 0) hr = CreateZBuffer();
    // Positive success codes are folded to 0; failures pass through for Init to translate.
    return hr < 0 ? hr : 0;
}

int32_t CDisplayDevice::CreateDirectDraw(const Guid* driverGuid, uint32_t flags) {
    if (DirectDrawCreateEx(driverGuid, &m_directDraw) < 0) return kDisplayNoDirectDraw;
    uint32_t level = m_fullScreen ? DDSCL_FULLSCREEN | DDSCL_ALLOWREBOOT | DDSCL_EXCLUSIVE : DDSCL_NORMAL;
    // DDSCL_FPUSETUP tells DirectDraw that the caller keeps the FPU in single precision with
    // exceptions off, so it need not save and restore that state itself. kDisplayKeepFpu leaves
    // the promise out.
    if (!(flags & kDisplayKeepFpu)) level |= DDSCL_FPUSETUP;
    // Textures are also made on the model loader's thread, so DirectDraw has to guard its own
    // state against concurrent calls.
    level |= DDSCL_MULTITHREADED;
    if (m_directDraw->SetCooperativeLevel(m_window, level) < 0) return kDisplayNoCooperativeLevel;
    return 0;
}

int32_t CDisplayDevice::CreateSurfaces(const SurfaceDesc* mode, uint32_t flags) {
    const bool doubled = flags & kDisplayDoubleBuffer;
    SurfaceDesc primary;
    primary.flags = DDSD_CAPS;
    if (m_fullScreen) {
        m_width = int(mode->width), m_height = int(mode->height);
        m_srcRect = m_destRect = {0, 0, m_width, m_height};
        const uint32_t bits = mode->pixelFormat.bitCount;
        // 320x200 with 8 bits exists both as Mode X and as standard VGA mode 13h; the flag asks
        // for the latter.
        const bool vga = mode->width == 320 && mode->height == 200 && bits == 8;
        if (m_directDraw->SetDisplayMode(mode->width, mode->height, bits, 0,
                                         vga ? DDSDM_STANDARDVGAMODE : 0) < 0)
            return kDisplayNoDisplayMode;
        primary.caps.caps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_3DDEVICE;
        if (doubled) {
            primary.flags |= DDSD_BACKBUFFERCOUNT;
            primary.caps.caps |= DDSCAPS_FLIP | DDSCAPS_COMPLEX;
            primary.backBufferCount = 1;
        }
    } else {
        // The primary surface shares the client area's coordinates, so client and screen rectangles agree.
        GetClientRect(m_window, &m_srcRect);
        m_destRect = m_srcRect;
        m_width = m_srcRect.right - m_srcRect.left, m_height = m_srcRect.bottom - m_srcRect.top;
        // Without double buffering the primary is itself the render target, so it must carry the
        // 3D capability.
        primary.caps.caps = doubled ? DDSCAPS_PRIMARYSURFACE : DDSCAPS_PRIMARYSURFACE | DDSCAPS_3DDEVICE;
    }
    // Running out of video memory keeps its own code, so the caller can tell it from other
    // failures; the back buffer and z-buffer do the same.
    if (HRESULT hr = m_directDraw->CreateSurface(primary, &m_primary); hr < 0)
        return hr == DDERR_OUTOFVIDEOMEMORY ? hr : kDisplayNoPrimary;
    if (m_fullScreen && doubled) {
        SurfaceCaps caps;
        caps.caps = DDSCAPS_BACKBUFFER;
        if (m_primary->GetAttachedSurface(caps, &m_backBuffer) < 0) return kDisplayNoBackBuffer;
    }
    Clipper* clipper = nullptr;
    if (m_directDraw->CreateClipper(0, &clipper) < 0) return kDisplayNoClipper;
    clipper->SetHWnd(0, m_window);
    m_primary->SetClipper(clipper);
    // The primary holds its own reference from SetClipper on, so the clipper lives as long as the
    // surface needs it.
    clipper->Release();
    // Read before the size comparison below and before MeasurePixelFormat, which both work from
    // this description.
    m_primary->GetSurfaceDesc(&m_primaryDesc);
    // Drawn straight on the window when its frame stays readable after presenting and the sizes
    // agree; otherwise on a surface of our own, copied to the window at each present.
    m_drawsOnWindow = !m_fullScreen && doubled && CanDrawOnWindow() &&
                      m_primaryDesc.width == uint32_t(m_width) && m_primaryDesc.height == uint32_t(m_height);
    if (!m_fullScreen && doubled && !m_drawsOnWindow) {
        SurfaceDesc back;
        back.flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        back.caps.caps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE;
        back.width = uint32_t(m_width), back.height = uint32_t(m_height);
        if (HRESULT hr = m_directDraw->CreateSurface(back, &m_backBuffer); hr < 0)
            return hr == DDERR_OUTOFVIDEOMEMORY ? hr : kDisplayNoBackBuffer;
    }
    MeasurePixelFormat();
    // A second name for an existing surface, with a reference of its own, so Release can drop
    // m_renderTarget independently of m_backBuffer and m_primary.
    m_renderTarget = m_backBuffer ? m_backBuffer : m_primary;
    m_renderTarget->AddRef();
    // The copy used by SaveBackBuffer and RestoreBackBuffer. System memory is not lost on a mode
    // switch as video memory is, and with no pixel format given the surface takes the primary's.
    SurfaceDesc backup;
    backup.flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    backup.caps.caps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_SYSTEMMEMORY;
    backup.width = uint32_t(m_width), backup.height = uint32_t(m_height);
    if (m_directDraw->CreateSurface(backup, &m_backup) < 0) return E_OUTOFMEMORY;
    return 0;
}

// Caches the masks with their shifts and losses for PackRgb and for RedOf, GreenOf and BlueOf.
// With 5-6-5 bits, green mask 0x7E0 gives shift 5 and loss 2.
void CDisplayDevice::MeasurePixelFormat() {
    const PixelFormat& f = m_primaryDesc.pixelFormat;
    m_displayBits = f.bitCount;
    m_redMask = f.redMask, m_greenMask = f.greenMask, m_blueMask = f.blueMask, m_alphaMask = f.alphaMask;
    Measure(m_redMask, m_redShift, m_redLoss);
    Measure(m_greenMask, m_greenShift, m_greenLoss);
    Measure(m_blueMask, m_blueShift, m_blueLoss);
    Measure(m_alphaMask, m_alphaShift, m_alphaLoss);
}

// Needs m_renderTarget from CreateSurfaces, since the device is created on it. The z-buffer format
// is only chosen here; CreateZBuffer makes the surface.
int32_t CDisplayDevice::CreateDevice(const Guid* deviceGuid, uint32_t flags) {
    if (m_directDraw->QueryDirect3D(&m_direct3d) < 0) return kDisplayNoDirect3D;
    if (m_direct3d->CreateDevice(*deviceGuid, m_renderTarget, &m_device) < 0) return kDisplayNoDevice;
    Viewport viewport;
    viewport.width = uint32_t(m_width), viewport.height = uint32_t(m_height);
    if (m_device->SetViewport(viewport) < 0) return kDisplayNoViewport;
    FormatSearch search{(flags & kDisplayStencil) ? DDPF_ZBUFFER | DDPF_STENCILBUFFER : DDPF_ZBUFFER,
                        &m_zBufferFormat, false};
    m_direct3d->EnumZBufferFormats(*deviceGuid, VisitZFormat, &search);
    return search.found ? 0 : kDisplayNoZBuffer;
}

int32_t CDisplayDevice::CreateZBuffer() {
    m_device->GetCaps(&m_deviceDesc);
    // Such a device removes hidden surfaces without a z-buffer, so success here leaves m_zBuffer
    // null.
    if (m_deviceDesc.triRasterCaps & D3DPRASTERCAPS_ZBUFFERLESSHSR) return 0;
    SurfaceDesc z;
    z.flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT;
    z.caps.caps = m_zBufferMemory | DDSCAPS_ZBUFFER;
    z.width = uint32_t(m_width), z.height = uint32_t(m_height);
    z.pixelFormat = m_zBufferFormat;
    if (HRESULT hr = m_directDraw->CreateSurface(z, &m_zBuffer); hr < 0)
        return hr == DDERR_OUTOFVIDEOMEMORY ? hr : kDisplayNoZBuffer;
    if (m_renderTarget->AddAttachedSurface(m_zBuffer) < 0) return kDisplayNoZBuffer;
    // The device was created before the z-buffer was attached; setting the same target again makes
    // it take up the attachment.
    if (m_device->SetRenderTarget(m_renderTarget, 0) < 0) return kDisplayNoZBuffer;
    return 0;
}

// kind must be 0 to 4. The lock is held through the enumeration, so two threads asking at once do
// not both fill the entry. Only a hit is remembered: after a miss the next call searches again.
// out is written either way, so callers must go by the result.
bool CDisplayDevice::TextureFormatOf(int kind, PixelFormat& out) {
    std::lock_guard guard(m_textureFormats.lock);
    if (!m_textureFormats.found[kind] && m_device) {
        FormatSearch search{uint32_t(kind), &m_textureFormats.formats[kind], false};
        m_device->EnumTextureFormats(VisitTextureFormat, &search);
        m_textureFormats.found[kind] = search.found;
    }
    out = m_textureFormats.formats[kind];
    return m_textureFormats.found[kind];
}

int32_t CDisplayDevice::Release() {
    // Releases until the count is 0, taking leftover references along, and does so first because
    // the device uses the surfaces released below.
    if (m_device)
        while (m_device->Release() > 0) {
        }
    m_device = nullptr;
    {
        // The next device may offer other formats.
        std::lock_guard guard(m_textureFormats.lock);
        std::fill(std::begin(m_textureFormats.found), std::end(m_textureFormats.found), false);
    }
    m_drawsOnWindow = false;
    // The full-screen back buffer belongs to the primary's chain; our lookup added the reference dropped
    // here.
    ReleaseAndClear(m_backBuffer);
    ReleaseAndClear(m_zBuffer);
    ReleaseAndClear(m_renderTarget);
    ReleaseAndClear(m_primary);
    ReleaseAndClear(m_direct3d);
    ReleaseAndClear(m_backup);
    int32_t result = 0;
    if (platform::DirectDraw* dd = m_directDraw) {
        m_directDraw = nullptr;
        // Gives up exclusive mode while the object still exists.
        dd->SetCooperativeLevel(m_window, DDSCL_NORMAL);
        // The members' references are gone by now, so a count above 0 means someone else still
        // holds one.
        if (const uint32_t left = dd->Release(); left > 0) {
            char text[80];
            std::snprintf(text, sizeof text, " : DDraw object is still referenced %u times", left);
            ShowErrorBox(text);
            result = kDisplayStillReferenced;
        }
    }
    return result;
}

// The result is that of the flip, copy or loss check, so a lost surface shows up here and the
// caller can call RestoreAllSurfaces.
int32_t CDisplayDevice::ShowFrame(bool wait) {
    if (!m_primary) return kDisplayNothingToPresent;
    if (m_drawsOnWindow) return m_primary->Flip();
    // Drawing went straight to the primary, so there is nothing to copy and only a loss to report.
    if (!m_backBuffer) return m_primary->IsLost();
    // Read anew each time because the window may have been resized. m_srcRect keeps the size from
    // creation, so an 800x600 frame in a 1024x768 client area is stretched to fit.
    GetClientRect(m_window, &m_destRect);
    if (wait) {
        m_directDraw->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN);
        if (m_fullScreen) return m_primary->Blt(nullptr, m_backBuffer, nullptr, DDBLT_WAIT, nullptr);
    }
    return m_primary->Blt(&m_destRect, m_backBuffer, &m_srcRect, DDBLT_WAIT, nullptr);
}

int32_t CDisplayDevice::Clear(uint32_t color) {
    if (!m_device) return DDERR_NOTINITIALIZED;
    const Rect whole{0, 0, m_width, m_height};
    // Depth 1.0 is the far end, so under the LESSEQUAL test the first thing drawn at any pixel
    // passes.
    return m_device->Clear(1, &whole, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, color, 1.0f, 0);
}

int32_t CDisplayDevice::ClearZ() {
    if (!m_device) return DDERR_NOTINITIALIZED;
    const Rect whole{0, 0, m_width, m_height};
    return m_device->Clear(1, &whole, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
}

// Gives lost surfaces their memory back but not their contents, which have to be drawn or copied
// again.
int32_t CDisplayDevice::RestoreAllSurfaces() {
    return m_directDraw ? m_directDraw->RestoreAllSurfaces() : DDERR_NOTINITIALIZED;
}

void CDisplayDevice::SaveBackBuffer() {
    if (!m_renderTarget || !m_backup) return;
    // The asynchronous copy fails at once when the blitter's queue is full; the second try waits
    // for it.
    if (m_backup->Blt(nullptr, m_renderTarget, nullptr, DDBLT_ASYNC, nullptr) < 0)
        m_backup->Blt(nullptr, m_renderTarget, nullptr, DDBLT_WAIT, nullptr);
}

// Answers 0 when there is no target or backup, the same as a success.
int32_t CDisplayDevice::RestoreBackBuffer() {
    if (!m_renderTarget || !m_backup) return 0;
    const HRESULT hr = m_renderTarget->Blt(nullptr, m_backup, nullptr, DDBLT_ASYNC, nullptr);
    return hr >= 0 ? hr : m_renderTarget->Blt(nullptr, m_backup, nullptr, DDBLT_WAIT, nullptr);
}

void CDisplayDevice::ShowDesktopSurface() {
    if (m_backBuffer) m_backBuffer->Unlock(nullptr);
    if (m_primary) m_primary->Unlock(nullptr);
}

// Each channel drops its low bits and moves to its place. In 5-6-5, (255, 128, 64) gives 0xF800 +
// 0x400 + 0x8 = 0xFC08. Inputs must be at most 255: a red of 256 would land at bit 16, outside its
// mask. Alpha bits stay 0.
uint32_t CDisplayDevice::PackRgb(uint32_t r, uint32_t g, uint32_t b) const {
    return (b >> m_blueLoss << m_blueShift) + (g >> m_greenLoss << m_greenShift) +
           (r >> m_redLoss << m_redShift);
}

// The red mask tells the 16-bit layouts apart: 0xF800 is 5-6-5, 0x7C00 is 5-5-5. Kind 4 is left
// for 32 bits. An unsupported layout brings up an error box, yet a renderer is still made.
CSceneRenderer* CDisplayDevice::CreateRenderer() {
    int kind = 4;
    if (m_redMask == 0xF800) {
        kind = 2;
    } else if (m_redMask == 0x7C00) {
        kind = 3;
    } else if (m_redMask == 0x1F) {
        ShowErrorBox("BGR 565 MODE. NOT SUPPORTED");
        kind = 2;
    } else if (m_displayBits != 32) {
        ShowErrorBox("NOT SUPPORTED MODE");
        kind = 255;
    }
    // If this fails the limits stay as they were, 0 on a fresh object: AdjustTextureSize then
    // applies no maximum, and CreateWallpaper answers a wallpaper surface for any size above 0.
    if (m_device && m_device->GetCaps(&m_deviceDesc) >= 0) {
        m_minTextureWidth = m_deviceDesc.minTextureWidth, m_minTextureHeight = m_deviceDesc.minTextureHeight;
        m_maxTextureWidth = m_deviceDesc.maxTextureWidth, m_maxTextureHeight = m_deviceDesc.maxTextureHeight;
        m_maxTextureAspectRatio = m_deviceDesc.maxTextureAspectRatio;
        // One pass needs a second stage and the very operation SetInitialStates puts on it.
        g_displaySettings.multiTexture = m_deviceDesc.maxTextureBlendStages >= 2 &&
                                         (m_deviceDesc.textureOpCaps & D3DTEXOPCAPS_MODULATEALPHA_ADDCOLOR);
        UpdateMipmapFlags();
    }
    auto* renderer = new CSceneRenderer(kind, m_device);
    renderer->SetScreenSize(m_width, m_height);
    UseKnownOrCalibratedTexelOffset();
    return renderer;
}

// Reads m_deviceDesc, so the capabilities must be fetched first. Without the setting or the
// device's support both values are 0, and OR-ing them into a texture's description changes
// nothing.
void CDisplayDevice::UpdateMipmapFlags() {
    const bool on = g_displaySettings.trilinearFilter &&
                    (m_deviceDesc.triTextureFilterCaps & D3DPTFILTERCAPS_LINEARMIPLINEAR);
    g_displaySettings.mipmapDescFlags = on ? DDSD_MIPMAPCOUNT : 0;
    g_displaySettings.mipmapCaps = on ? DDSCAPS_MIPMAP | DDSCAPS_COMPLEX : 0;
}

// With a maximum side of 1024 and ratio 8, 300x20 first becomes 512x32; 512 / 32 = 16 exceeds 8,
// so the height grows to 512 / 8 = 64.
void CDisplayDevice::AdjustTextureSize(uint32_t& width, uint32_t& height) const {
    auto legal = [](uint32_t side, uint32_t least, uint32_t most) {
        // A side of 0 counts as 1, which also keeps the divisions below defined. Sides above
        // 0x80000000 are not allowed, as bit_ceil has no 32-bit result for them.
        side = std::bit_ceil(side < 1 ? 1u : side);
        if (side < least) side = least;
        // A maximum of 0 means no limit is known.
        if (most && side > most) side = most;
        return side;
    };
    width = legal(width, m_minTextureWidth, m_maxTextureWidth);
    height = legal(height, m_minTextureHeight, m_maxTextureHeight);
    const uint32_t a = m_maxTextureAspectRatio;
    if (a == 0) return;
    // Only the shorter side is raised, never the longer one cut, so the texture still holds the
    // size asked for within the limits.
    if (a < width / height) height = width / a;
    if (a < height / width) width = height / a;
}

// A negative size turns into a huge unsigned one and so takes the wallpaper path, which ignores
// the size asked for.
CSurface* CDisplayDevice::CreateWallpaper(int width, int height) {
    if (uint32_t(width) <= m_maxTextureWidth && uint32_t(height) <= m_maxTextureHeight)
        return new CTexture(uint32_t(width), uint32_t(height), 0);
    return new CSurfaceWallpaper(uint32_t(m_width), uint32_t(m_height));
}

CDCBitmap* CDisplayDevice::CreateUIDC(int width, int height) {
    // Made in the key colour 0xFFFF00FF at once: every window makes one, and a control made at a
    // start size and then sized to its content makes two.
    return new CDCBitmap(uint32_t(width), uint32_t(height), 0xFFFF00FF);
}
