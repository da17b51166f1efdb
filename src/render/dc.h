// Drawing contexts: the 2D pixel targets the interface paints into in software (a window's bitmap
// context, uploaded as tiles when it changed) or straight onto a display surface.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/gdi.h"
#include "render/surface.h"

class CSprRes;
class CMotion;
class CTexture;
namespace platform {
struct Rect;
}

// Opaque magenta: transparent on the way to the screen.
constexpr uint32_t kKeyColor = 0xFFFF00FF;

// What the way to the screen leaves transparent: red and blue at least 0xF8, green at most 0x07, so
// the faint edge of text drawn over the key counts as the key too.
constexpr bool IsKeyPixel(uint32_t argb) { return (argb & 0xF8F8F8) == 0xF800F8; }

class CDC {
public:
    virtual ~CDC() = default;
    virtual void Resize(uint32_t width, uint32_t height) = 0;
    virtual bool GetDC(platform::gdi::HDC* out) = 0;
    virtual void ReleaseDC(platform::gdi::HDC dc) = 0;
    // Pixels are 0xAARRGGBB with a row pitch of w.
    virtual void Update(int x, int y, int w, int h, const uint32_t* pixels, bool skipKey) = 0;
    virtual void UpdateEx(int x, int y, int sourceW, int sourceH, int targetW, int targetH,
                          const uint32_t* pixels, bool flag) = 0;
    virtual void BltFrom(int x, int y, int w, int h, CDC* source) = 0;
    // colorTable: 256 15-bit colours.
    virtual void DrawSprite(int x, int y, const CSprRes* spr, const CMotion* motion,
                            const uint32_t* colorTable) = 0;
    virtual void DrawSurface16(int x, int y, CTexture* texture, int texelX, int texelY, int w, int h,
                               bool mirror, int repeatX, int repeatY) = 0;
    // color is 0xAABBGGRR; a null rectangle fills everything.
    virtual void Clear(const platform::Rect* rect, uint32_t color) = 0;
    virtual void DrawToScreen(int x, int y, int w, int h, uint32_t color) = 0;
    virtual void DrawSpriteTex(int clipX, int clipY, int clipW, int clipH, const CSprRes* spr,
                               const CMotion* motion, int x, int y, float zoom) = 0;
    virtual void DrawTexLayer(int clipX, int clipY, int clipW, int clipH, CTexture* texture, int imageW,
                              int imageH, float zoomX, float zoomY, uint32_t color, bool mirror, int x, int y,
                              int texelX, int texelY) = 0;
};

class CDCBitmap : public CDC {
public:
    // Every pixel starts as fill (0xAARRGGBB).
    CDCBitmap(uint32_t width, uint32_t height, uint32_t fill = 0);
    ~CDCBitmap() override;
    CDCBitmap(const CDCBitmap&) = delete;
    CDCBitmap& operator=(const CDCBitmap&) = delete;

    void Create(uint32_t width, uint32_t height, uint32_t fill = 0);
    void UploadTiles();
    // BltFrom that leaves this context's pixels where the source holds the key: a child's
    // transparent pixels show its parent.
    void BltKeyedFrom(int x, int y, int w, int h, const CDCBitmap* source);

    void Resize(uint32_t width, uint32_t height) override;
    bool GetDC(platform::gdi::HDC* out) override;
    void ReleaseDC(platform::gdi::HDC dc) override;
    void Update(int x, int y, int w, int h, const uint32_t* pixels, bool skipKey) override;
    void UpdateEx(int x, int y, int sourceW, int sourceH, int targetW, int targetH, const uint32_t* pixels,
                  bool flag) override;
    void BltFrom(int x, int y, int w, int h, CDC* source) override;
    void DrawSprite(int x, int y, const CSprRes* spr, const CMotion* motion,
                    const uint32_t* colorTable) override;
    void DrawSurface16(int x, int y, CTexture* texture, int texelX, int texelY, int w, int h, bool mirror,
                       int repeatX, int repeatY) override;
    void Clear(const platform::Rect* rect, uint32_t color) override;
    void DrawToScreen(int x, int y, int w, int h, uint32_t color) override;
    void DrawSpriteTex(int clipX, int clipY, int clipW, int clipH, const CSprRes* spr, const CMotion* motion,
                       int x, int y, float zoom) override;
    void DrawTexLayer(int clipX, int clipY, int clipW, int clipH, CTexture* texture, int imageW, int imageH,
                      float zoomX, float zoomY, uint32_t color, bool mirror, int x, int y, int texelX,
                      int texelY) override;

    uint32_t Width() const { return m_width; }
    uint32_t Height() const { return m_height; }
    uint32_t* Pixels() const { return m_pixels; }
    bool IsChanged() const { return m_changed != 0; }
    const std::vector<CTexture*>& Tiles() const { return m_tiles; }

private:
    void DestroyTiles();
    void Teardown();
    // copyRow(source row, target row, pixels) for each row of the source that lands inside.
    template <class CopyRow>
    void BlitRows(int x, int y, int w, int h, const CDCBitmap* from, CopyRow copyRow);

    uint32_t m_width = 0, m_height = 0;
    platform::gdi::HDC m_dc = nullptr;
    platform::gdi::HBITMAP m_dib = nullptr;
    platform::gdi::HBITMAP m_previousBitmap = nullptr;
    uint32_t* m_pixels = nullptr;
    uint8_t m_changed = 0;
    std::vector<CTexture*> m_tiles;
};

class CDCSurface : public CDC {
public:
    // Takes the surface; the caller adds a reference first.
    CDCSurface(uint32_t width, uint32_t height, platform::Surface* surface);
    CDCSurface(uint32_t width, uint32_t height);

    void Resize(uint32_t width, uint32_t height) override;
    bool GetDC(platform::gdi::HDC* out) override;
    void ReleaseDC(platform::gdi::HDC dc) override;
    void Update(int x, int y, int w, int h, const uint32_t* pixels, bool skipKey) override;
    void UpdateEx(int x, int y, int sourceW, int sourceH, int targetW, int targetH, const uint32_t* pixels,
                  bool flag) override;
    void BltFrom(int x, int y, int w, int h, CDC* source) override;
    void DrawSprite(int, int, const CSprRes*, const CMotion*, const uint32_t*) override {}
    void DrawSurface16(int x, int y, CTexture* texture, int texelX, int texelY, int w, int h, bool mirror,
                       int repeatX, int repeatY) override;
    void Clear(const platform::Rect* rect, uint32_t color) override;
    void DrawToScreen(int x, int y, int w, int h, uint32_t color) override;
    void DrawSpriteTex(int, int, int, int, const CSprRes*, const CMotion*, int, int, float) override {}
    void DrawTexLayer(int, int, int, int, CTexture*, int, int, float, float, uint32_t, bool, int, int, int,
                      int) override {}

    CSurface& Surface() { return m_surface; }

private:
    CSurface m_surface;
};
