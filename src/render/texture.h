// Textures: a surface in one of four texel formats, drawn as textured quads through the renderer,
// converting ARGB pictures and palette sprite images into its format.
#pragma once
#include <atomic>
#include <cstdint>
#include <span>

#include "render/surface.h"

// Texture kinds: 0 ARGB 1555, 1 ARGB 4444, 2 RGB 565 (magenta keyed), 4 ARGB 8888.
constexpr int kTextureKindCount = 5;

class CTexture : public CSurface {
public:
    CTexture(uint32_t width, uint32_t height, int kind);
    // Takes the surface unchanged, without adding a reference.
    CTexture(uint32_t width, uint32_t height, int kind, platform::Surface* surface);

    bool CreateSurface(uint32_t width, uint32_t height, int kind);
    void Update(int x, int y, int width, int height, const uint32_t* pixels, bool blackIsTransparent,
                int rowLength) override;
    void DrawSurface(int x, int y, int width, int height, uint32_t color) override;
    void DrawSurfaceStretch(int x, int y, int width, int height) override;
    // A zero-run encoded palette image (an index, or 0 and a count of transparent texels) into a cell
    // of a kind-0 texture; palette as converted by ConvertPalette.
    void UploadSprite(int x, int y, int cellWidth, int cellHeight, int imageWidth, int imageHeight,
                      std::span<const uint8_t> encoded, const uint32_t* palette);
    int32_t UpdateMipLevels(const platform::Rect& rect);
    bool CopyFrom(CTexture* source, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh);
    // The source rectangle stretched into the destination one, both first cut to their textures (the
    // other rectangle cut in step); false when nothing of either is left.
    bool CopyRect(CTexture* source, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh);
    int AddRef();
    int Release();

    int Kind() const { return m_kind; }
    uint32_t UsedWidth() const { return m_usedWidth; }
    uint32_t UsedHeight() const { return m_usedHeight; }
    const char* Name() const { return m_name; }
    void SetName(const char* name);
    int RefCount() const { return m_refCount; }
    uint32_t LastUse() const { return m_lastUse; }
    void Touch();

private:
    void SubmitScreenQuad(int x, int y, int w, int h, int texelsW, int texelsH, uint32_t color);
    void FitUsedSize(uint32_t width, uint32_t height);

    int m_kind = 0;
    bool m_blackIsTransparent = false;
    uint32_t m_usedWidth = 0, m_usedHeight = 0;
    char m_name[256] = {};
    // The model-loading thread counts and stamps textures alongside the main thread.
    std::atomic<int> m_refCount{0};
    std::atomic<uint32_t> m_lastUse{0};
};
