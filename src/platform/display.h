// The display device the renderer talks to: DirectDraw-7-shaped surfaces and a Direct3D-7-shaped device
// with pre-transformed vertices, render and texture-stage states by their numbers, and the result codes.
// Runs on OpenGL 3.3 core in the main window. Surfaces in system memory and textures keep their pixels
// on the processor in their own format; GL copies are made on the main thread when they are drawn.
#pragma once
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

using HRESULT = int32_t;
constexpr HRESULT Code(uint32_t v) { return static_cast<HRESULT>(v); }

constexpr HRESULT DD_OK = 0;
constexpr HRESULT E_FAIL = Code(0x80004005), E_INVALIDARG = Code(0x80070057),
                  E_OUTOFMEMORY = Code(0x8007000E), E_NOTIMPL = Code(0x80004001);
constexpr HRESULT DDERR_INVALIDPARAMS = E_INVALIDARG, DDERR_UNSUPPORTED = E_NOTIMPL;
constexpr HRESULT DDERR_NOTFOUND = Code(0x887600FF), DDERR_OUTOFVIDEOMEMORY = Code(0x8876017C),
                  DDERR_SURFACEBUSY = Code(0x887601AE), DDERR_SURFACELOST = Code(0x887601C2),
                  DDERR_NOTLOCKED = Code(0x88760248), DDERR_INVALIDPIXELFORMAT = Code(0x88760091),
                  DDERR_NOTINITIALIZED = Code(0x800401F0);
constexpr HRESULT D3DERR_SCENE_IN_SCENE = Code(0x887602DA), D3DERR_SCENE_NOT_IN_SCENE = Code(0x887602DB);

// Surface description fields (flags), capabilities and pixel-format flags.
constexpr uint32_t DDSD_CAPS = 0x1, DDSD_HEIGHT = 0x2, DDSD_WIDTH = 0x4, DDSD_PITCH = 0x8,
                   DDSD_BACKBUFFERCOUNT = 0x20, DDSD_PIXELFORMAT = 0x1000, DDSD_CKSRCBLT = 0x10000,
                   DDSD_MIPMAPCOUNT = 0x20000, DDSD_TEXTURESTAGE = 0x100000;
constexpr uint32_t DDSCAPS_BACKBUFFER = 0x4, DDSCAPS_COMPLEX = 0x8, DDSCAPS_FLIP = 0x10,
                   DDSCAPS_OFFSCREENPLAIN = 0x40, DDSCAPS_PRIMARYSURFACE = 0x200,
                   DDSCAPS_SYSTEMMEMORY = 0x800, DDSCAPS_TEXTURE = 0x1000, DDSCAPS_3DDEVICE = 0x2000,
                   DDSCAPS_VIDEOMEMORY = 0x4000, DDSCAPS_ZBUFFER = 0x20000, DDSCAPS_MIPMAP = 0x400000;
constexpr uint32_t DDSCAPS2_TEXTUREMANAGE = 0x10;
constexpr uint32_t DDPF_ALPHAPIXELS = 0x1, DDPF_RGB = 0x40, DDPF_ZBUFFER = 0x400, DDPF_STENCILBUFFER = 0x4000;
constexpr uint32_t DDSCL_FULLSCREEN = 0x1, DDSCL_ALLOWREBOOT = 0x2, DDSCL_NORMAL = 0x8,
                   DDSCL_EXCLUSIVE = 0x10, DDSCL_MULTITHREADED = 0x400, DDSCL_FPUSETUP = 0x800;
constexpr uint32_t DDSDM_STANDARDVGAMODE = 0x1, DDWAITVB_BLOCKBEGIN = 0x1;
constexpr uint32_t DDBLT_ASYNC = 0x200, DDBLT_COLORFILL = 0x400, DDBLT_KEYSRC = 0x8000,
                   DDBLT_WAIT = 0x1000000;
constexpr uint32_t DDBLTFAST_SRCCOLORKEY = 0x1, DDBLTFAST_WAIT = 0x10;
constexpr uint32_t DDLOCK_WAIT = 0x1, DDLOCK_READONLY = 0x10, DDLOCK_WRITEONLY = 0x20;

struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct PixelFormat {
    uint32_t flags = 0;
    uint32_t bitCount = 0;  // also the z-buffer depth
    uint32_t redMask = 0, greenMask = 0, blueMask = 0,
             alphaMask = 0;  // green mask is the z mask of a z-buffer
};

struct ColorKey {
    uint32_t low = 0, high = 0;
};

struct SurfaceCaps {
    uint32_t caps = 0, caps2 = 0;
};

struct SurfaceDesc {
    uint32_t flags = 0;
    uint32_t width = 0, height = 0;
    int32_t pitch = 0;
    uint32_t backBufferCount = 0;
    uint32_t mipMapCount = 0;
    void* surface = nullptr;  // the pixels while locked
    ColorKey srcBltKey;
    PixelFormat pixelFormat;
    SurfaceCaps caps;
    uint32_t textureStage = 0;
};

// Filled by a colour-fill blit.
struct BltFx {
    uint32_t fillColor = 0;
};

// The display format the windowed primary surface reports (the desktop's). Tests choose 16-bit ones.
enum class DisplayFormat { Xrgb8888, Rgb565, Rgb555 };
void SetDisplayFormat(DisplayFormat format);
PixelFormat DisplayPixelFormat(uint32_t bitsPerPixel);

// For timing start-up: the first frame presented after this call prints the milliseconds since the
// call to standard output ("first frame: N ms") and asks the program to quit, as closing it would.
void QuitAfterFirstFrame();
// Whether that quit is asked for, so the way out can skip what only a watching player needs.
bool IsQuittingAfterFirstFrame();
// The program is ending: its GL context and every object made in it are left for the process's end
// to take. Deleting them would first wait for the driver to finish the frames still in flight (a
// fade-out's, under load for a hundred milliseconds and more), frames nobody will see. Nothing is
// drawn after this call; releasing surfaces and devices then touches no GL object.
void LeaveDisplayToExit();

// Whether a double-buffered window can be drawn on as its own back buffer (no copy when presenting):
// the window's rows can be drawn top first, as a target's are, and a swap keeps the presented frame,
// so what reads the back buffer after presenting finds it there.
bool CanDrawOnWindow();

// Frames presented so far by this process.
uint64_t FramesPresented();
// Frames presented whose drawing the renderer has not finished yet.
uint32_t PresentsInFlight();
// Picture surfaces whose pixels were sent to GL so far by this process.
uint64_t PicturesUploaded();

// The display's refresh rate (60 when it is not known), and whether presenting waits for its
// vertical blank; a loop that presents without that wait paces itself at the rate.
int DisplayRefreshHz();
bool PresentWaitsForVBlank();

// The client area of the main window in its own coordinates, which the primary surface shares.
void GetClientRect(WindowHandle window, Rect* out);

// COM-style counting: the object is deleted when its count reaches 0.
class RefCounted {
public:
    uint32_t AddRef() { return ++m_refs; }
    uint32_t Release();

protected:
    virtual ~RefCounted() = default;

private:
    std::atomic<uint32_t> m_refs{1};
};

class DirectDraw;
class Device3D;
struct SurfaceGl;

class Surface : public RefCounted {
public:
    HRESULT GetSurfaceDesc(SurfaceDesc* out) const;
    HRESULT Lock(const Rect* rect, SurfaceDesc* out, uint32_t flags);
    HRESULT Unlock(const Rect* rect);
    // Copies (stretching when the sizes differ), fills with DDBLT_COLORFILL, keys with DDBLT_KEYSRC.
    HRESULT Blt(const Rect* dst, Surface* src, const Rect* srcRect, uint32_t flags, const BltFx* fx);
    HRESULT BltFast(int32_t x, int32_t y, Surface* src, const Rect* srcRect, uint32_t flags);
    HRESULT GetAttachedSurface(const SurfaceCaps& caps, Surface** out);
    HRESULT AddAttachedSurface(Surface* surface);
    // Presents the window's frame buffer drawn on directly; only the primary surface flips so.
    HRESULT Flip();
    HRESULT IsLost() const;
    HRESULT Restore();
    HRESULT SetClipper(class Clipper* clipper);

private:
    friend class DirectDraw;
    friend class Device3D;
    friend struct SurfaceAccess;
    explicit Surface(const SurfaceDesc& desc);
    ~Surface() override;
    bool IsTarget() const;
    HRESULT CheckRect(const Rect* rect, Rect& out) const;

    // A processor-side surface gets its pixels, all 0, at first use, so that textures made ahead of
    // need (the renderer's spare pages) hold no memory until drawn; false when they cannot be had.
    bool MakePixels();

    SurfaceDesc m_desc;
    std::vector<uint8_t> m_pixels;  // processor-side surfaces
    bool m_locked = false;
    Surface* m_attachedBack = nullptr;  // the back buffer of a flipping chain
    Surface* m_attachedZ = nullptr;
    SurfaceGl* m_gl;  // GL objects: the frame buffer of a 3D target, or the mirror of a picture
};

class Clipper : public RefCounted {
public:
    HRESULT SetHWnd(uint32_t flags, WindowHandle window);

private:
    friend class DirectDraw;
    Clipper() = default;
    WindowHandle m_window = nullptr;
};

// What the device reports of itself (the parts of the device description that the client reads).
struct DeviceDesc {
    uint32_t triRasterCaps = 0;
    uint32_t triTextureFilterCaps = 0;
    uint32_t textureOpCaps = 0;
    uint32_t maxTextureBlendStages = 0, maxSimultaneousTextures = 0;
    uint32_t minTextureWidth = 0, minTextureHeight = 0, maxTextureWidth = 0, maxTextureHeight = 0;
    uint32_t maxTextureAspectRatio = 0;
};
constexpr uint32_t D3DPRASTERCAPS_FOGVERTEX = 0x80, D3DPRASTERCAPS_ZBUFFERLESSHSR = 0x8000;
constexpr uint32_t D3DPTFILTERCAPS_LINEARMIPLINEAR = 0x20;
constexpr uint32_t D3DTEXOPCAPS_MODULATEALPHA_ADDCOLOR = 0x20000;

struct Guid {
    uint8_t bytes[16] = {};
    bool operator==(const Guid&) const = default;
};
// The device GUIDs the setup tool stores; this layer runs any of them the same way.
extern const Guid IID_IDirect3DHALDevice, IID_IDirect3DTnLHalDevice;

using EnumPixelFormatsCallback = HRESULT (*)(PixelFormat* format, void* context);
constexpr HRESULT D3DENUMRET_CANCEL = 0, D3DENUMRET_OK = 1;

class Direct3D {
public:
    uint32_t AddRef();
    uint32_t Release();
    HRESULT CreateDevice(const Guid& deviceGuid, Surface* renderTarget, Device3D** out);
    HRESULT EnumZBufferFormats(const Guid& deviceGuid, EnumPixelFormatsCallback callback, void* context);

private:
    friend class DirectDraw;
    explicit Direct3D(DirectDraw* owner) : m_owner(owner) {}
    DirectDraw* m_owner;
};

class DirectDraw : public RefCounted {
public:
    HRESULT SetCooperativeLevel(WindowHandle window, uint32_t flags);
    HRESULT SetDisplayMode(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t refreshRate,
                           uint32_t flags);
    HRESULT CreateSurface(const SurfaceDesc& desc, Surface** out);
    HRESULT CreateClipper(uint32_t flags, Clipper** out);
    HRESULT WaitForVerticalBlank(uint32_t flags);
    HRESULT RestoreAllSurfaces();
    // Gives the Direct3D interface of this object; it shares this object's count.
    HRESULT QueryDirect3D(Direct3D** out);
    // The GL driver's vendor, renderer and version in one line: what is measured of one driver holds
    // until this changes.
    std::string GetDriverIdentity() const;

private:
    friend HRESULT DirectDrawCreateEx(const Guid* driver, DirectDraw** out);
    friend class Surface;
    friend class Device3D;
    DirectDraw() : m_direct3d(this) {}
    ~DirectDraw() override;
    HRESULT CreateTarget(SurfaceDesc desc, Surface** out);

    Direct3D m_direct3d;
    WindowHandle m_window = nullptr;
    bool m_fullScreen = false;
    uint32_t m_modeWidth = 0, m_modeHeight = 0, m_modeBits = 0;
};

// Creates the DirectDraw object and the GL context on the main window (which must exist).
HRESULT DirectDrawCreateEx(const Guid* driver, DirectDraw** out);

// Render states by their numbers.
constexpr uint32_t D3DRENDERSTATE_TEXTUREPERSPECTIVE = 4, D3DRENDERSTATE_ZENABLE = 7,
                   D3DRENDERSTATE_ZWRITEENABLE = 14, D3DRENDERSTATE_ALPHATESTENABLE = 15,
                   D3DRENDERSTATE_SRCBLEND = 19, D3DRENDERSTATE_DESTBLEND = 20, D3DRENDERSTATE_CULLMODE = 22,
                   D3DRENDERSTATE_ZFUNC = 23, D3DRENDERSTATE_ALPHAREF = 24, D3DRENDERSTATE_ALPHAFUNC = 25,
                   D3DRENDERSTATE_ALPHABLENDENABLE = 27, D3DRENDERSTATE_FOGENABLE = 28,
                   D3DRENDERSTATE_SPECULARENABLE = 29, D3DRENDERSTATE_FOGCOLOR = 34,
                   D3DRENDERSTATE_FOGTABLEMODE = 35, D3DRENDERSTATE_FOGSTART = 36, D3DRENDERSTATE_FOGEND = 37,
                   D3DRENDERSTATE_FOGDENSITY = 38, D3DRENDERSTATE_COLORKEYENABLE = 41,
                   D3DRENDERSTATE_RANGEFOGENABLE = 48, D3DRENDERSTATE_TEXTUREFACTOR = 60,
                   D3DRENDERSTATE_AMBIENT = 139, D3DRENDERSTATE_FOGVERTEXMODE = 140;
constexpr uint32_t kRenderStateCount = 256;
constexpr uint32_t D3DCULL_NONE = 1, D3DCULL_CW = 2, D3DCULL_CCW = 3;
constexpr uint32_t D3DCMP_NEVER = 1, D3DCMP_LESS = 2, D3DCMP_EQUAL = 3, D3DCMP_LESSEQUAL = 4,
                   D3DCMP_GREATER = 5, D3DCMP_NOTEQUAL = 6, D3DCMP_GREATEREQUAL = 7, D3DCMP_ALWAYS = 8;
constexpr uint32_t D3DBLEND_ZERO = 1, D3DBLEND_ONE = 2, D3DBLEND_SRCCOLOR = 3, D3DBLEND_INVSRCCOLOR = 4,
                   D3DBLEND_SRCALPHA = 5, D3DBLEND_INVSRCALPHA = 6, D3DBLEND_DESTALPHA = 7,
                   D3DBLEND_INVDESTALPHA = 8, D3DBLEND_DESTCOLOR = 9, D3DBLEND_INVDESTCOLOR = 10;

// Texture-stage states by their numbers, and their values.
constexpr uint32_t D3DTSS_COLOROP = 1, D3DTSS_COLORARG1 = 2, D3DTSS_COLORARG2 = 3, D3DTSS_ALPHAOP = 4,
                   D3DTSS_ALPHAARG1 = 5, D3DTSS_ALPHAARG2 = 6, D3DTSS_TEXCOORDINDEX = 11, D3DTSS_ADDRESS = 12,
                   D3DTSS_ADDRESSU = 13, D3DTSS_ADDRESSV = 14, D3DTSS_BORDERCOLOR = 15, D3DTSS_MAGFILTER = 16,
                   D3DTSS_MINFILTER = 17, D3DTSS_MIPFILTER = 18;
constexpr uint32_t kStageCount = 8, kStageStateCount = 32, kDrawnStages = 2;
constexpr uint32_t D3DTOP_DISABLE = 1, D3DTOP_SELECTARG1 = 2, D3DTOP_SELECTARG2 = 3, D3DTOP_MODULATE = 4,
                   D3DTOP_MODULATE2X = 5, D3DTOP_MODULATE4X = 6, D3DTOP_ADD = 7, D3DTOP_ADDSIGNED = 8,
                   D3DTOP_ADDSIGNED2X = 9, D3DTOP_SUBTRACT = 10, D3DTOP_ADDSMOOTH = 11,
                   D3DTOP_BLENDDIFFUSEALPHA = 12, D3DTOP_BLENDTEXTUREALPHA = 13, D3DTOP_BLENDFACTORALPHA = 14,
                   D3DTOP_BLENDCURRENTALPHA = 16, D3DTOP_MODULATEALPHA_ADDCOLOR = 18;
constexpr uint32_t D3DTA_DIFFUSE = 0, D3DTA_CURRENT = 1, D3DTA_TEXTURE = 2, D3DTA_TFACTOR = 3,
                   D3DTA_SPECULAR = 4, D3DTA_COMPLEMENT = 0x10, D3DTA_ALPHAREPLICATE = 0x20;
constexpr uint32_t D3DTADDRESS_WRAP = 1, D3DTADDRESS_MIRROR = 2, D3DTADDRESS_CLAMP = 3,
                   D3DTADDRESS_BORDER = 4;
constexpr uint32_t D3DTFG_POINT = 1, D3DTFG_LINEAR = 2, D3DTFN_POINT = 1, D3DTFN_LINEAR = 2, D3DTFP_NONE = 1,
                   D3DTFP_POINT = 2, D3DTFP_LINEAR = 3;

constexpr uint32_t D3DCLEAR_TARGET = 0x1, D3DCLEAR_ZBUFFER = 0x2, D3DCLEAR_STENCIL = 0x4;
constexpr uint32_t D3DFVF_XYZRHW = 0x4, D3DFVF_DIFFUSE = 0x40, D3DFVF_SPECULAR = 0x80, D3DFVF_TEX1 = 0x100,
                   D3DFVF_TEX2 = 0x200, D3DFVF_TLVERTEX = 0x1C4, D3DFVF_TLVERTEX2 = 0x2C4;
constexpr uint32_t D3DPT_TRIANGLELIST = 4, D3DPT_TRIANGLESTRIP = 5, D3DPT_TRIANGLEFAN = 6;
constexpr uint32_t D3DTRANSFORMSTATE_WORLD = 1, D3DTRANSFORMSTATE_VIEW = 2, D3DTRANSFORMSTATE_PROJECTION = 3;
constexpr uint32_t D3DFOG_NONE = 0, D3DFOG_EXP = 1, D3DFOG_EXP2 = 2, D3DFOG_LINEAR = 3;

struct ColorValue {
    float r = 0, g = 0, b = 0, a = 0;
};
struct Vector {
    float x = 0, y = 0, z = 0;
};
// A light as the device keeps it; pre-transformed vertices are never lit by it.
struct Light7 {
    uint32_t type = 0;
    ColorValue diffuse, specular, ambient;
    Vector position, direction;
    float range = 0, falloff = 0, attenuation0 = 0, attenuation1 = 0, attenuation2 = 0, theta = 0, phi = 0;
};
constexpr uint32_t D3DLIGHT_POINT = 1, D3DLIGHT_SPOT = 2, D3DLIGHT_DIRECTIONAL = 3;
constexpr uint32_t kLightCount = 8;

struct Viewport {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
};

// A primitive of D3DFVF_TLVERTEX vertices and the stage-0 texture it is drawn with.
struct TexturedPrimitive {
    Surface* texture;
    uint32_t type;
    const void* vertices;
    uint32_t vertexCount;
    const uint16_t* indices;  // null: drawn in vertex order
    uint32_t indexCount;
};

class Device3D : public RefCounted {
public:
    HRESULT GetCaps(DeviceDesc* out) const;
    HRESULT EnumTextureFormats(EnumPixelFormatsCallback callback, void* context);
    HRESULT SetViewport(const Viewport& viewport);
    HRESULT SetRenderTarget(Surface* target, uint32_t flags);
    HRESULT SetRenderState(uint32_t state, uint32_t value);
    HRESULT GetRenderState(uint32_t state, uint32_t* value) const;
    HRESULT SetTextureStageState(uint32_t stage, uint32_t state, uint32_t value);
    HRESULT GetTextureStageState(uint32_t stage, uint32_t state, uint32_t* value) const;
    HRESULT SetTexture(uint32_t stage, Surface* texture);
    // Pre-transformed vertices need no transforms; they are kept for the callers that set them.
    HRESULT SetTransform(uint32_t which, const float matrix[16]);
    HRESULT SetLight(uint32_t index, const Light7& light);
    HRESULT GetLight(uint32_t index, Light7* out) const;
    HRESULT LightEnable(uint32_t index, bool enable);
    HRESULT GetLightEnable(uint32_t index, bool* out) const;
    HRESULT Clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z,
                  uint32_t stencil);
    HRESULT BeginScene();
    HRESULT EndScene();
    // Vertex formats D3DFVF_TLVERTEX (32 bytes) and D3DFVF_TLVERTEX2 (40 bytes); lists, strips and fans.
    HRESULT DrawPrimitive(uint32_t type, uint32_t fvf, const void* vertices, uint32_t count, uint32_t flags);
    HRESULT DrawIndexedPrimitive(uint32_t type, uint32_t fvf, const void* vertices, uint32_t vertexCount,
                                 const uint16_t* indices, uint32_t indexCount, uint32_t flags);
    // For each primitive in turn: SetTexture(0, its texture), then, when it has vertices,
    // DrawIndexedPrimitive. A list handed over in one call costs far less than each primitive's calls.
    void DrawTexturedPrimitives(std::span<const TexturedPrimitive> primitives);
    // Draws what is batched; the layer calls it before anything reads or writes the target or a texture.
    void Flush();

private:
    friend class Direct3D;
    struct Batch;
    Device3D(DirectDraw* owner, Surface* target);
    ~Device3D() override;
    void Append(const uint8_t* vertices, uint32_t stride, const uint32_t* order, uint32_t count);
    // DrawIndexedPrimitive past its checks of the scene and the vertex format.
    HRESULT Gather(uint32_t type, uint32_t stride, const void* vertices, uint32_t vertexCount,
                   const uint16_t* indices, uint32_t indexCount);
    // Ends the run gathered under the current states; it is drawn at the next flush.
    void CloseRun();
    // Puts texture on the stage, counted; layering lets a stage-0 texture join the gathered draw as
    // another layer instead of ending it.
    void ReplaceTexture(uint32_t stage, Surface* texture, bool layering);
    // Whether stage-0 textures may be joined as layers now.
    static bool Layering();
    // Lets the gathered draw go on with texture as another stage-0 layer; false when it cannot.
    bool JoinLayers(Surface* texture);

    DirectDraw* m_owner;
    Surface* m_target;  // counted
    Viewport m_viewport;
    bool m_inScene = false;
    uint32_t m_renderStates[kRenderStateCount] = {};
    uint32_t m_stageStates[kStageCount][kStageStateCount] = {};
    Surface* m_textures[kStageCount] = {};  // counted
    Light7 m_lights[kLightCount];
    bool m_lightOn[kLightCount] = {};
    Batch* m_batch;
    // The frames presented before this device was made: one more means it has put a frame up.
    uint64_t m_presentedBefore;
};

}  // namespace platform
