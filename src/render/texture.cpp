// Textures: creation in the four kinds, picture conversion, sprite upload, copies and drawing.
#include "render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/error_box.h"
#include "platform/display.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "res/res_clock.h"
#include "res/zero_runs.h"

using namespace platform;

namespace {

// Narrows each channel by dropping its low bits. The texel 0 stands for transparent in kinds 0 and
// 1. write comes back false only in kind 2, and tells the walk to leave the texel as it is.
template <int kKind>
uint32_t Convert(uint32_t v, bool black, bool& write) {
    write = true;
    const uint32_t a = v >> 24, r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
    if constexpr (kKind == 0) {
        const uint32_t t = (a >> 7) << 15 | (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
        // Magenta counts only with its alpha bit set: 0xFFFF00FF packs to 0xFC1F and becomes 0,
        // while the same colour with alpha below 0x80 packs to 0x7C1F and stays. With black set,
        // near-black goes too, since 0xFF070707 loses its low bits and leaves 0x8000.
        return t == 0xFC1F || (black && (t & 0x7FFF) == 0) ? 0 : t;
    } else if constexpr (kKind == 1) {
        const uint32_t t = (a >> 4) << 12 | (r >> 4) << 8 | (g >> 4) << 4 | b >> 4;
        // Alpha is masked out of both tests, so magenta becomes 0 at any alpha: 0x80FF00FF packs
        // to 0x8F0F and is cleared.
        return (t & 0xFFF) == 0xF0F || (black && (t & 0xFFF) == 0) ? 0 : t;
    } else if constexpr (kKind == 2) {
        const uint32_t t = (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
        // There is no alpha bit to clear here, so magenta is stored as it is and matches the
        // colour key set in CreateSurface. With black set it is skipped instead, and the texel
        // already there shows through.
        write = !(black && t == 0xF81F);
        return t;
    } else {
        return v;
    }
}

// i counts texels, not bytes. Any size other than 2 is handled as a 32-bit texel.
void Put(uint8_t* row, int i, uint32_t bytes, uint32_t value) {
    if (bytes == 2)
        reinterpret_cast<uint16_t*>(row)[i] = uint16_t(value);
    else
        reinterpret_cast<uint32_t*>(row)[i] = value;
}

uint32_t Get(const uint8_t* row, int i, uint32_t bytes) {
    return bytes == 2 ? reinterpret_cast<const uint16_t*>(row)[i] : reinterpret_cast<const uint32_t*>(row)[i];
}

// A picture's pixels, every m-th of every n-th row, converted to the kind's texels of a locked rectangle:
// visit(row, column, texel) for each texel the conversion writes, until it returns false. Returns
// whether every visit returned true.
struct PictureWalk {
    const uint32_t* pixels;
    size_t sourceRow;  // pixels from one texel row to the next
    // m is the source step between columns; the step between rows is already multiplied into
    // sourceRow.
    int m, columns, rows, kind;
    bool black;

    // The kind is chosen once, so the loop over the texels converts without asking it again.
    template <class Visit>
    bool Run(const SurfaceDesc& locked, Visit visit) const {
        switch (kind) {
            case 0: return RunKind<0>(locked, visit);
            case 1: return RunKind<1>(locked, visit);
            case 2: return RunKind<2>(locked, visit);
            default: return RunKind<4>(locked, visit);
        }
    }

    template <int kKind, class Visit>
    bool RunKind(const SurfaceDesc& locked, Visit visit) const {
        // The texel size comes from the locked surface, not from the kind; rounding up makes a
        // 15-bit format 2 bytes.
        const uint32_t bytes = (locked.pixelFormat.bitCount + 7) / 8;
        auto* row = static_cast<uint8_t*>(locked.surface);
        // The pitch is in bytes and may be larger than the texels of a row, so rows are reached
        // only by adding it.
        for (int j = 0; j < rows; ++j, row += locked.pitch) {
            const uint32_t* source = pixels + sourceRow * size_t(j);
            for (int i = 0; i < columns; ++i) {
                bool write = true;
                const uint32_t t = Convert<kKind>(source[size_t(i) * size_t(m)], black, write);
                // A skipped texel is never visited, so in Update's comparison it cannot count as a
                // difference.
                if (write && !visit(row, i, bytes, t)) return false;
            }
        }
        return true;
    }
};

// A palette image into a cell of locked 16-bit texels, the rest of the cell transparent. The image is
// expanded straight into the texels when the cell holds it and lies inside the texture; otherwise it
// is expanded aside and the cell cut at the texture's edges.
void PutSpriteCell(const SurfaceDesc& locked, int x, int y, int cellWidth, int cellHeight, int imageWidth,
                   int imageHeight, std::span<const uint8_t> encoded, const uint32_t* palette) {
    auto* texels = static_cast<uint16_t*>(locked.surface);
    // The pitch is given in bytes, while texels is indexed in 16-bit units.
    const size_t pitch = size_t(locked.pitch) / 2;
    // A negative size would wrap to a huge one in the size_t product below; as 0 it simply leaves
    // the whole cell transparent.
    imageWidth = std::max(imageWidth, 0), imageHeight = std::max(imageHeight, 0);
    // The sums are made in 64 bits so that a large x or y cannot overflow and pass as inside.
    const bool direct = x >= 0 && y >= 0 && int64_t(x) + cellWidth <= int64_t(locked.width) &&
                        int64_t(y) + cellHeight <= int64_t(locked.height) && imageWidth <= cellWidth &&
                        imageHeight <= cellHeight;
    if (direct) {
        uint16_t* cell = texels + size_t(y) * pitch + size_t(x);
        ExpandZeroRunsToTexels(encoded, imageWidth, imageHeight, palette, cell, pitch);
        for (int row = 0; row < cellHeight; ++row) {
            uint16_t* line = cell + size_t(row) * pitch;
            // Beside the image only the rest of the row is cleared, below it the full row. With a
            // 20x10 image in a cell 32 wide, rows 0 to 9 clear columns 20 to 31 and later rows
            // clear 0 to 31.
            std::fill(line + (row < imageHeight ? imageWidth : 0), line + cellWidth, uint16_t(0));
        }
        return;
    }
    std::vector<uint16_t> image(size_t(imageWidth) * size_t(imageHeight));
    ExpandZeroRunsToTexels(encoded, imageWidth, imageHeight, palette, image.data(), size_t(imageWidth));
    for (int row = 0; row < cellHeight; ++row) {
        const int ty = y + row;
        if (ty < 0 || uint32_t(ty) >= locked.height) continue;
        for (int column = 0; column < cellWidth; ++column) {
            const int tx = x + column;
            if (tx < 0 || uint32_t(tx) >= locked.width) continue;
            const bool inImage = row < imageHeight && column < imageWidth;
            texels[size_t(ty) * pitch + size_t(tx)] =
                inImage ? image[size_t(row) * size_t(imageWidth) + size_t(column)] : 0;
        }
    }
}

}  // namespace

// A failed creation shows only as a null GetSurface(), which the caller has to check.
CTexture::CTexture(uint32_t width, uint32_t height, int kind) {
    CreateSurface(width, height, kind);
    FitUsedSize(width, height);
}

CTexture::CTexture(uint32_t width, uint32_t height, int kind, Surface* surface)
    : CSurface(width, height, surface) {
    m_kind = kind;
    FitUsedSize(width, height);
}

// Halves each side until it fits: a picture 300 wide in a texture 256 wide has a used width of
// 150. DrawSurfaceStretch shows just this part of the texture.
void CTexture::FitUsedSize(uint32_t width, uint32_t height) {
    m_usedWidth = width, m_usedHeight = height;
    while (m_usedWidth > m_width && m_width) m_usedWidth /= 2;
    while (m_usedHeight > m_height && m_height) m_usedHeight /= 2;
}

// Replaces the surface, so the old texels are lost and Update must follow. On failure the surface
// is null, though size and kind have already changed. The used size is left to the caller.
bool CTexture::CreateSurface(uint32_t width, uint32_t height, int kind) {
    m_width = width, m_height = height, m_kind = kind;
    g_displayDevice.AdjustTextureSize(m_width, m_height);
    if (m_surface) m_surface->Release();
    m_surface = nullptr;
    if (kind != 0 && kind != 1 && kind != 2 && kind != 4) {
        ShowErrorBox("Create Texture::Unsupported pixelformat");
        return false;
    }
    PixelFormat format;
    if (!g_displayDevice.TextureFormatOf(kind, format)) {
        ShowErrorBox("KVD 를 구동할 수 없는 비디오시스템입니다");
        return false;
    }
    SurfaceDesc desc;
    desc.flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT | DDSD_TEXTURESTAGE |
                 g_displaySettings.mipmapDescFlags;
    if (kind == 2) desc.flags |= DDSD_CKSRCBLT;
    desc.caps.caps = DDSCAPS_TEXTURE | g_displaySettings.mipmapCaps;
    desc.caps.caps2 = DDSCAPS2_TEXTUREMANAGE;
    desc.width = m_width, desc.height = m_height;
    desc.pixelFormat = format;
    // Full red and full blue, 0xF81F in a 565 format, with low and high equal so that one colour
    // is keyed. It takes effect only through the flag set for kind 2.
    desc.srcBltKey.low = desc.srcBltKey.high = format.redMask | format.blueMask;
    uint32_t levels = 1;
    const uint32_t smaller = m_width < m_height ? m_width : m_height;
    // Counts levels until the shorter side is down to about 2 texels: 256x64 gives 6, the short
    // sides being 64, 32, 16, 8, 4 and 2. A width of 2 or less keeps one level.
    if (m_width > 2)
        while ((1u << levels) < smaller) ++levels;
    desc.mipMapCount = levels;
    platform::DirectDraw* dd = g_displayDevice.DirectDraw();
    return dd && dd->CreateSurface(desc, &m_surface) >= 0;
}

// Shrinks an oversized picture by taking every m-th pixel of every n-th row, without averaging. A
// first walk compares, and only a difference leads to the second walk, which writes.
void CTexture::Update(int x, int y, int w, int h, const uint32_t* pixels, bool black, int rowLength) {
    FitUsedSize(uint32_t(w < 0 ? 0 : w), uint32_t(h < 0 ? 0 : h));
    m_blackIsTransparent = black;
    if (!m_surface || !pixels || w <= 0 || h <= 0) return;
    // The smallest whole divisor that fits is taken for each axis on its own: 1000 pixels into 256
    // texels give m = 4 and 250 columns.
    int m = 1, n = 1;
    if (uint32_t(w) > m_width)
        for (m = 2; uint32_t(w / m) > m_width; ++m) {
        }
    if (uint32_t(h) > m_height)
        for (n = 2; uint32_t(h / n) > m_height; ++n) {
        }
    const int columns = w / m, rows = h / n;
    // Reached only with a texture side of 0, where the divisor grows until nothing is left.
    if (columns == 0 || rows == 0) return;
    // The position is in picture pixels too, so it shrinks by the same divisors as the size.
    const Rect rect{x / m, y / n, x / m + columns, y / n + rows};
    const PictureWalk walk{pixels, size_t(rowLength ? rowLength : w) * size_t(n), m, columns, rows, m_kind,
                           black};
    // A picture drawn again as it was (a window redrawn for its caret's sake) leaves the texture, and
    // so its copy on the device, untouched.
    SurfaceDesc locked;
    if (m_surface->Lock(&rect, &locked, DDLOCK_WAIT | DDLOCK_READONLY) < 0) return;
    const bool held = walk.Run(locked, [](const uint8_t* row, int i, uint32_t bytes, uint32_t t) {
        return Get(row, i, bytes) == t;
    });
    m_surface->Unlock(&rect);
    if (held) return;
    if (m_surface->Lock(&rect, &locked, DDLOCK_WAIT | DDLOCK_WRITEONLY) < 0) return;
    walk.Run(locked, [](uint8_t* row, int i, uint32_t bytes, uint32_t t) {
        Put(row, i, bytes, t);
        return true;
    });
    m_surface->Unlock(&rect);
    UpdateMipLevels({0, 0, int32_t(m_width), int32_t(m_height)});
}

void CTexture::UploadSprite(int x, int y, int cellWidth, int cellHeight, int imageWidth, int imageHeight,
                            std::span<const uint8_t> encoded, const uint32_t* palette) {
    if (!m_surface || !palette) return;
    SurfaceDesc locked;
    if (m_surface->Lock(nullptr, &locked, DDLOCK_WAIT) < 0) return;
    // The sprite expander writes 16-bit texels, so a surface of another depth is left unwritten.
    if (locked.pixelFormat.bitCount == 16)
        PutSpriteCell(locked, x, y, cellWidth, cellHeight, imageWidth, imageHeight, encoded, palette);
    m_surface->Unlock(nullptr);
    UpdateMipLevels({x, y, x + cellWidth, y + cellHeight});
}

// Blits the rectangle of the top level into every smaller one. The walk normally ends on the
// failed lookup past the last level, and that code is returned, so a negative result does not mean
// that the blits failed.
int32_t CTexture::UpdateMipLevels(const Rect& rect) {
    if (!m_surface) return DDERR_NOTFOUND;
    SurfaceCaps caps;
    caps.caps = DDSCAPS_TEXTURE | DDSCAPS_MIPMAP;
    Surface* level = nullptr;
    HRESULT hr = m_surface->GetAttachedSurface(caps, &level);
    Rect r = rect;
    while (hr >= 0 && level) {
        r = {r.left / 2, r.top / 2, r.right / 2, r.bottom / 2};
        // A side halved to 0 has nothing to blit, but the walk goes on. The blit is first queued
        // without waiting and repeated with a wait if refused.
        if (r.right > r.left && r.bottom > r.top &&
            level->Blt(&r, m_surface, &rect, DDBLT_ASYNC, nullptr) < 0)
            level->Blt(&r, m_surface, &rect, DDBLT_WAIT, nullptr);
        // GetAttachedSurface adds a reference to what it returns, so each level is released, but
        // only after it has given the next one.
        Surface* next = nullptr;
        hr = level->GetAttachedSurface(caps, &next);
        level->Release();
        level = next;
    }
    return hr;
}

// Stretches when the sizes differ and does no cutting of its own; CopyRect is the entry for
// rectangles that may cross an edge.
bool CTexture::CopyFrom(CTexture* source, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh) {
    if (!m_surface || !source || !source->m_surface) return false;
    const Rect s{sx, sy, sx + sw, sy + sh}, d{dx, dy, dx + dw, dy + dh};
    if (m_surface->Blt(&d, source->m_surface, &s, DDBLT_WAIT, nullptr) < 0) return false;
    UpdateMipLevels({0, 0, int32_t(m_width), int32_t(m_height)});
    return true;
}

namespace {

// One axis of a stretched copy: source start and length, destination start and length.
struct CopySpan {
    int64_t s, sl, d, dl;
};

// Cuts both sides of the span to [0, limit) of their texture, keeping them in step; false when
// nothing is left.
bool CutSpan(CopySpan& span, int64_t sourceLimit, int64_t destLimit) {
    // Besides having nothing to copy, a zero length would break the divisions by sl and k below.
    if (span.sl <= 0 || span.dl <= 0) return false;
    const double k = double(span.dl) / double(span.sl);  // destination pixels per source pixel
    const double d0 = double(span.d), s0 = double(span.s);
    // Works in destination pixels: each source edge is mapped there through k and the tightest
    // bounds win. Source -10 with length 100, drawn to 0 with length 200, limits 64 and 256: k is
    // 2, lo is 20, hi is 148, and the span becomes source 0 to 64, destination 20 to 148.
    const double lo = std::max({d0, 0.0, d0 - s0 * k});
    const double hi =
        std::min({d0 + double(span.dl), double(destLimit), d0 + (double(sourceLimit) - s0) * k});
    // The destination rounds inward and the source outward, so no destination pixel lacks a
    // source; the outward rounding is why the source is clamped again below.
    const auto dLo = int64_t(std::ceil(lo)), dHi = int64_t(std::floor(hi));
    if (dHi <= dLo) return false;
    const auto sLo = int64_t(std::floor(s0 + (double(dLo) - d0) / k));
    const auto sHi = int64_t(std::ceil(s0 + (double(dHi) - d0) / k));
    span = {std::max<int64_t>(sLo, 0), std::min(sHi, sourceLimit) - std::max<int64_t>(sLo, 0), dLo,
            dHi - dLo};
    return span.sl > 0;
}

}  // namespace

bool CTexture::CopyRect(CTexture* source, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh) {
    if (!source) return false;
    CopySpan x{sx, sw, dx, dw}, y{sy, sh, dy, dh};
    if (!CutSpan(x, source->m_width, m_width) || !CutSpan(y, source->m_height, m_height)) return false;
    return CopyFrom(source, int(x.s), int(y.s), int(x.sl), int(y.sl), int(x.d), int(y.d), int(x.dl),
                    int(y.dl));
}

// Stamps before counting, so a texture just taken already looks recently used.
int CTexture::AddRef() {
    Touch();
    return ++m_refCount;
}

// Reaching 0 deletes nothing; it only lets the cache's ReleaseTexture or PurgeUnused do so. The
// time of last use is not renewed here.
int CTexture::Release() { return --m_refCount; }
// The resource clock, so that textures age by the same (replaceable) clock as resources.
void CTexture::Touch() { m_lastUse = ResNowMs(); }

// Cuts to 255 characters, as the cache's keys are cut, so that Name() finds the entry again.
// strncpy leaves a longer name unterminated, hence the explicit zero.
void CTexture::SetName(const char* name) {
    std::strncpy(m_name, name, sizeof m_name - 1);
    m_name[sizeof m_name - 1] = 0;
}

// One texel per pixel: the size on screen is also the size taken from the texture, whatever part
// of it is used.
void CTexture::DrawSurface(int x, int y, int w, int h, uint32_t color) {
    SubmitScreenQuad(x, y, w, h, w, h, color);
}

void CTexture::DrawSurfaceStretch(int x, int y, int w, int h) {
    SubmitScreenQuad(x, y, w, h, m_usedWidth, m_usedHeight, 0xFFFFFFFF);
}

// A screen-list quad showing texels (0, 0)-(texelsW, texelsH) of this texture at the texel offset.
void CTexture::SubmitScreenQuad(int x, int y, int w, int h, int texelsW, int texelsH, uint32_t color) {
    if (!g_sceneRendererState.renderer) return;
    const float W = float(m_width), H = float(m_height);
    const float tu = g_displaySettings.texelOffsetU, tv = g_displaySettings.texelOffsetV;
    RenderPrim* prim = g_sceneRendererState.renderer->AllocPrim();
    prim->texture = this;
    const float xs[2] = {float(x), float(x + w)}, ys[2] = {float(y), float(y + h)};
    // The offset is added to both edges, which shifts the texels without changing their scale.
    // With tu 0.5, a width of 256 and 64 texels, u runs from 0.5/256 to 64.5/256.
    const float us[2] = {tu / W, (tu + float(texelsW)) / W}, vs[2] = {tv / H, (tv + float(texelsH)) / H};
    // Bit 0 of i picks left or right and bit 1 top or bottom, giving the corners in triangle-strip
    // order: top left, top right, bottom left, bottom right.
    for (int i = 0; i < 4; ++i)
        prim->quad[i] = {xs[i & 1], ys[i >> 1], 0.00001f, 0.99999f, color, 0xFFFFFFFF, us[i & 1], vs[i >> 1]};
    g_sceneRendererState.renderer->AddPrim(prim, 0x201);
}
