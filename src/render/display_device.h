// The display device: the one object that owns the screen, its surfaces, the 3D device and the
// display pixel format that every pixel conversion uses.
#pragma once
#include <cstdint>
#include <mutex>
#include <string>

#include "core/static_object.h"
#include "platform/display.h"

class CDCBitmap;
class CSceneRenderer;
class CSurface;

// Init flag bits.
constexpr uint32_t kDisplayFullScreen = 0x1, kDisplayDoubleBuffer = 0x2, kDisplayStencil = 0x8,
                   kDisplayKeepFpu = 0x10;

// The device's own result codes.
constexpr int32_t kDisplayCreateFailed = int32_t(0x82000000), kDisplayNoDirectDraw = int32_t(0x82000001),
                  kDisplayNoCooperativeLevel = int32_t(0x82000002), kDisplayNoDirect3D = int32_t(0x82000003),
                  kDisplayNoDevice = int32_t(0x82000004), kDisplayNoZBuffer = int32_t(0x82000005),
                  kDisplayNoViewport = int32_t(0x82000006), kDisplayNoPrimary = int32_t(0x82000007),
                  kDisplayNoClipper = int32_t(0x82000008), kDisplayNoDisplayMode = int32_t(0x82000009),
                  kDisplayNoBackBuffer = int32_t(0x8200000A), kDisplayStillReferenced = int32_t(0x8200000B),
                  kDisplayNothingToPresent = int32_t(0x8200000E);

class CDisplayDevice {
public:
    CDisplayDevice();
    // Releases what Init made, so a program state torn down with the device open leaks nothing.
    ~CDisplayDevice() { Release(); }
    CDisplayDevice(const CDisplayDevice&) = delete;
    CDisplayDevice& operator=(const CDisplayDevice&) = delete;
    int32_t Init(platform::WindowHandle window, const platform::Guid* driverGuid,
                 const platform::Guid* deviceGuid, const platform::SurfaceDesc* mode, uint32_t flags);
    int32_t CreateObjects(const platform::Guid* driverGuid, const platform::Guid* deviceGuid,
                          const platform::SurfaceDesc* mode, uint32_t flags);
    int32_t CreateDirectDraw(const platform::Guid* driverGuid, uint32_t flags);
    int32_t CreateSurfaces(const platform::SurfaceDesc* mode, uint32_t flags);
    int32_t CreateDevice(const platform::Guid* deviceGuid, uint32_t flags);
    int32_t CreateZBuffer();
    int32_t Release();
    int32_t ShowFrame(bool waitForVerticalBlank);
    int32_t Clear(uint32_t color);
    int32_t ClearZ();
    int32_t RestoreAllSurfaces();
    void SaveBackBuffer();
    int32_t RestoreBackBuffer();
    CSceneRenderer* CreateRenderer();
    // The quick search settles on the same offset as trying every one (exhaustive), in a fraction of
    // the draws; exhaustive is its reference.
    bool CalibrateTexelOffset(bool exhaustive = false);
    // The offset kept in the settings for this driver, or a new measurement kept there for the next
    // start (with no settings key, measured every time).
    void UseKnownOrCalibratedTexelOffset();
    void AdjustTextureSize(uint32_t& width, uint32_t& height) const;
    void UpdateMipmapFlags();
    // A texture when the size fits the texture limits, else a screen-sized wallpaper surface.
    CSurface* CreateWallpaper(int width, int height);
    // A window's drawing context, cleared to the key colour.
    CDCBitmap* CreateUIDC(int width, int height);
    uint32_t PackRgb(uint32_t r, uint32_t g, uint32_t b) const;
    // The device's texel format of a texture kind (0-4): looked up once per device, from either
    // thread (the model loader makes textures too); false when the device has none or is not open.
    static constexpr int kTextureFormatKinds = 5;
    bool TextureFormatOf(int kind, platform::PixelFormat& out);

    bool HasDirectDraw() const { return m_directDraw != nullptr; }
    // Unlocks the back buffer and the primary surface so a message box can be seen over the frame.
    void ShowDesktopSurface();
    bool IsFullScreen() const { return m_fullScreen != 0; }
    // Whether the render target still holds the last frame after presenting it.
    bool KeepsFrame() const { return m_drawsOnWindow || m_backBuffer; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    platform::DirectDraw* DirectDraw() const { return m_directDraw; }
    platform::Device3D* Device() const { return m_device; }
    platform::Surface* RenderTarget() const { return m_renderTarget; }
    const platform::SurfaceDesc& PrimaryDesc() const { return m_primaryDesc; }
    const platform::DeviceDesc& DeviceDescription() const { return m_deviceDesc; }
    uint32_t DisplayBits() const { return m_displayBits; }
    uint32_t RedMask() const { return m_redMask; }
    uint32_t GreenMask() const { return m_greenMask; }
    uint32_t BlueMask() const { return m_blueMask; }
    // The 8-bit red, green or blue value of a display pixel.
    uint32_t RedOf(uint32_t pixel) const { return (pixel & m_redMask) >> m_redShift << m_redLoss; }
    uint32_t GreenOf(uint32_t pixel) const { return (pixel & m_greenMask) >> m_greenShift << m_greenLoss; }
    uint32_t BlueOf(uint32_t pixel) const { return (pixel & m_blueMask) >> m_blueShift << m_blueLoss; }

private:
    void MeasurePixelFormat();
    void SetInitialStates();

    platform::WindowHandle m_window = nullptr;
    int m_width = 0, m_height = 0;
    platform::Rect m_destRect, m_srcRect;
    platform::Surface* m_primary = nullptr;
    platform::Surface* m_backBuffer = nullptr;
    platform::Surface* m_renderTarget = nullptr;
    platform::Surface* m_zBuffer = nullptr;
    platform::Device3D* m_device = nullptr;
    platform::DirectDraw* m_directDraw = nullptr;
    platform::Direct3D* m_direct3d = nullptr;
    platform::DeviceDesc m_deviceDesc;
    uint32_t m_zBufferMemory = 0;
    platform::PixelFormat m_zBufferFormat;
    platform::SurfaceDesc m_primaryDesc;
    uint32_t m_fullScreen = 0;
    // The window's frame buffer is the render target and presenting copies nothing.
    bool m_drawsOnWindow = false;
    platform::Surface* m_backup = nullptr;
    uint32_t m_redShift, m_redLoss, m_greenShift, m_greenLoss, m_blueShift, m_blueLoss, m_alphaShift,
        m_alphaLoss;
    uint32_t m_displayBits = 0;
    uint32_t m_redMask = 0, m_greenMask = 0, m_blueMask = 0, m_alphaMask = 0;
    uint32_t m_minTextureWidth = 0, m_minTextureHeight = 0, m_maxTextureWidth = 0, m_maxTextureHeight = 0;
    uint32_t m_maxTextureAspectRatio = 0;
    struct TextureFormats {
        std::mutex lock;
        platform::PixelFormat formats[kTextureFormatKinds];
        bool found[kTextureFormatKinds] = {};
    } m_textureFormats;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CDisplayDevice> g_displayDeviceObject;
extern CDisplayDevice& g_displayDevice;

struct DisplaySettings {
    // Added to the texel coordinates of every screen quad that maps a texture 1:1.
    float texelOffsetU = 0.5f, texelOffsetV = 0.5f;
    // OR-ed into every texture creation: the mip-map description flags and caps.
    uint32_t mipmapDescFlags = 0, mipmapCaps = 0;
    // Ground and light map in one pass.
    bool multiTexture = false;
    // "TRILINEARFILTER" of the setup settings; start-up copies it here before the renderer is created.
    uint32_t trilinearFilter = 0;
    // "ISLEGACY" of the setup settings, copied at start-up: the scene models then keep their triangles
    // inside the clip rectangle.
    uint32_t legacyBoard = 0;
    // The settings key (of the local machine) that keeps the texel offset measured per driver; start-up
    // names it before the renderer is created.
    std::string texelOffsetKey;
};

// Built and destroyed by the static-object list.
extern CStaticObject<DisplaySettings> g_displaySettingsObject;
extern DisplaySettings& g_displaySettings;
