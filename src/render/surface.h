// Pictures in the display format: off-screen surfaces blitted onto the frame, and the screen-sized
// wallpaper into which a picture of any size is stretched.
#pragma once
#include <cstdint>

namespace platform {
class Surface;
struct Rect;
}  // namespace platform

class CSurface {
public:
    CSurface(uint32_t width, uint32_t height);
    // Takes the surface without adding a reference.
    CSurface(uint32_t width, uint32_t height, platform::Surface* surface);
    virtual ~CSurface();
    CSurface(const CSurface&) = delete;
    CSurface& operator=(const CSurface&) = delete;

    bool Create(uint32_t width, uint32_t height);
    // Pixels are 0xAARRGGBB, row by row; rowLength 0 means width.
    virtual void Update(int x, int y, int width, int height, const uint32_t* pixels, bool blackIsTransparent,
                        int rowLength);
    // colour is 0x00BBGGRR; a null rectangle fills the whole surface.
    virtual void Clear(const platform::Rect* rect, uint32_t color);
    virtual void DrawSurface(int x, int y, int width, int height, uint32_t color);
    virtual void DrawSurfaceStretch(int x, int y, int width, int height);

    uint32_t Width() const { return m_width; }
    uint32_t Height() const { return m_height; }
    platform::Surface* GetSurface() const { return m_surface; }

protected:
    CSurface() = default;

    uint32_t m_width = 0;
    uint32_t m_height = 0;
    platform::Surface* m_surface = nullptr;
};

class CSurfaceWallpaper : public CSurface {
public:
    CSurfaceWallpaper(uint32_t width, uint32_t height) : CSurface(width, height) {}
    void Update(int x, int y, int width, int height, const uint32_t* pixels, bool blackIsTransparent,
                int rowLength) override;
};
