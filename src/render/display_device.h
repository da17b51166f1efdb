// The display device: the one object that owns the screen.
#pragma once

class CSceneRenderer;
namespace platform { struct MainWindowTag; }

// Least stand-in until the display device is built: it opens nothing and presents nothing.
class CDisplayDevice {
public:
    // Flag bits of Init: 1 full screen, 2 and 4 as the device defines them.
    long Init(platform::MainWindowTag* window, const void* driverGuid, const void* deviceGuid, int width, int height,
              int bitsPerPixel, unsigned flags);
    long Release();
    long ShowFrame(bool waitForVerticalBlank);
    void SaveBackBuffer();
    long RestoreBackBuffer();
    CSceneRenderer* CreateRenderer();

    bool HasDirectDraw() const { return false; }
    // Unlocks the back buffer and the primary surface and shows the desktop's surface.
    void ShowDesktopSurface() {}
    bool IsFullScreen() const { return m_fullScreen; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width = 0;
    int m_height = 0;
    bool m_fullScreen = false;
};

extern CDisplayDevice g_displayDevice;
