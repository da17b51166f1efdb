// The bitmap context: its DIB and memory DC, block copies, scaling, fills, and the tiles that carry it
// to the screen.
#include "render/dc.h"

#include <algorithm>
#include <vector>

#include "platform/display.h"
#include "render/texture.h"
#include "render/texture_cache.h"

using namespace platform;

namespace {

// Tiles are cut row by row from the top left, so a 600 by 300 bitmap gives columns of 256, 256 and
// 88 pixels and rows of 256 and 44, six tiles in all. UploadTiles and DrawToScreen find a tile by
// a running index, so both have to step in this size and order.
constexpr uint32_t kTileSize = 256;

// A tile's texture has sides of whole powers of two, so it is mostly larger than its part of the
// bitmap: the texels past that part are made opaque too, the bitmap's own always being so, and the
// device sees a wholly opaque picture, which it draws as a copy instead of blending it.
CTexture* CreateTileTexture(uint32_t width, uint32_t height) {
    CTexture* tile = g_textureCache.CreateTexture(int(width), int(height), 0, nullptr);
    if (!tile) return nullptr;
    // This is done once, at creation: UploadTiles later writes only the bitmap's part, so the
    // padding keeps this value for the tile's life.
    const std::vector<uint32_t> opaque(size_t(tile->Width()) * tile->Height(), 0xFF000000);
    tile->Update(0, 0, int(tile->Width()), int(tile->Height()), opaque.data(), false, 0);
    return tile;
}

// One line of UpdateEx: n source pixels (every step-th) resampled by factor f into at most m targets.
template <class Put>
void ResampleLine(const uint32_t* source, size_t step, int n, float f, int m, Put put) {
    if (f == 1.0f) {
        for (int i = 0; i < n && i < m; ++i) put(i, source[size_t(i) * step]);
    } else if (f > 1.0f) {
        // When enlarging, source pixel i - 1 fills the targets from int((i - 1) * f) up to int(i *
        // f). With f = 2.5 the first pixel fills 0 and 1, the second 2 to 4; neighbouring ranges
        // share their bound, so no target is left out or written twice.
        for (int i = 1; i <= n; ++i)
            for (int t = int(float(i - 1) * f); t < int(float(i) * f) && t < m; ++t)
                put(t, source[size_t(i - 1) * step]);
    } else {
        // When shrinking, the source pixels that fall on one target are averaged by channel. With
        // n = 4 and f = 0.5, pixels 0 and 1 make target 0, and pixels 2 and 3 make target 1.
        uint32_t r = 0, g = 0, b = 0, count = 0;
        int current = 0;
        // The count test keeps an empty group from dividing by zero.
        auto flush = [&] {
            if (count && current < m)
                put(current, 0xFF000000 | (r / count) << 16 | (g / count) << 8 | b / count);
            r = g = b = count = 0;
        };
        for (int j = 0; j < n; ++j) {
            const int t = int(float(j) * f);
            if (t != current) flush(), current = t;
            const uint32_t v = source[size_t(j) * step];
            r += v >> 16 & 0xFF, g += v >> 8 & 0xFF, b += v & 0xFF, ++count;
        }
        // No later pixel follows the last group to trigger its output, so it is written here.
        flush();
    }
}

}  // namespace

// The memory DC is made once and lives as long as the object, while Create and Teardown only swap
// bitmaps in it. It has to exist before Create selects the DIB into it.
CDCBitmap::CDCBitmap(uint32_t width, uint32_t height, uint32_t fill)
    : m_dc(gdi::CreateCompatibleDC(nullptr)) {
    Create(width, height, fill);
}

// The DC goes last, because Teardown still selects the earlier bitmap back into it.
CDCBitmap::~CDCBitmap() {
    Teardown();
    DestroyTiles();
    gdi::DeleteDC(m_dc);
}

void CDCBitmap::DestroyTiles() {
    for (CTexture* tile : m_tiles) delete tile;
    m_tiles.clear();
}

// GDI does not delete a bitmap that is still selected into a DC, so the previous one is put back
// first. Clearing the pointers makes the drawing methods that test m_pixels do nothing until
// Create runs.
void CDCBitmap::Teardown() {
    if (m_previousBitmap) gdi::SelectBitmap(m_dc, m_previousBitmap);
    gdi::DeleteBitmap(m_dib);
    m_dib = nullptr, m_previousBitmap = nullptr, m_pixels = nullptr;
}

// Expects that no DIB is held: Resize runs Teardown first. The tiles are dropped because their
// number and sizes follow the bitmap's; UploadTiles makes new ones.
void CDCBitmap::Create(uint32_t width, uint32_t height, uint32_t fill) {
    m_width = width, m_height = height;
    m_changed = 1;
    DestroyTiles();
    gdi::BitmapInfoHeader header;
    // A negative height makes the DIB top-down, so row 0 is the top one and pixel (x, y) lies at y
    // * m_width + x, as the code here counts on.
    header.width = int32_t(width), header.height = -int32_t(height);
    header.xPelsPerMeter = header.yPelsPerMeter = 100;
    m_dib = gdi::CreateDIBSection(header, &m_pixels, fill);
    m_previousBitmap = gdi::SelectBitmap(m_dc, m_dib);
}

// Does nothing while both sides are large enough. Otherwise the bitmap takes exactly the size
// asked, so 800 by 100 asked for 400 by 200 becomes 400 by 200, and the old pixels are not carried
// over.
void CDCBitmap::Resize(uint32_t width, uint32_t height) {
    if (m_width >= width && m_height >= height) return;
    Teardown();
    Create(width, height);
}

// Drawing through the DC bypasses this class, so the bitmap counts as changed from the moment the
// DC is handed out. After an upload a caller has to ask again before drawing more.
bool CDCBitmap::GetDC(gdi::HDC* out) {
    *out = m_dc;
    m_changed = 1;
    return true;
}

void CDCBitmap::ReleaseDC(gdi::HDC) {}

// Blocks are clipped to the bitmap, so a caller's stray rectangle cannot write outside it.
void CDCBitmap::Update(int x, int y, int w, int h, const uint32_t* pixels, bool skipKey) {
    if (!m_pixels || !pixels) return;
    m_changed = 1;
    // With y = -3 the loop starts at source row 3, which lands on row 0; the source pitch stays w
    // however much is cut off.
    for (int row = std::max(0, -y); row < h && y + row < int(m_height); ++row)
        for (int column = std::max(0, -x); column < w && x + column < int(m_width); ++column) {
            const uint32_t v = pixels[size_t(row) * size_t(w) + size_t(column)];
            // Only the exact key colour is skipped here, not the near shades that IsKeyPixel
            // accepts.
            if (!skipKey || v != kKeyColor) m_pixels[size_t(y + row) * m_width + size_t(x + column)] = v;
        }
}

void CDCBitmap::UpdateEx(int x, int y, int sourceW, int sourceH, int targetW, int targetH,
                         const uint32_t* pixels, bool) {
    if (!m_pixels || !pixels || sourceW <= 0 || sourceH <= 0 || targetW <= 0 || targetH <= 0) return;
    m_changed = 1;
    // Scaling takes two passes, widths first and then heights. From 4 by 4 to 8 by 2, the buffer
    // holds 8 by 4 pixels and each of its 8 columns is then reduced from 4 to 2. Clipping waits
    // for the second pass.
    const float fx = float(targetW) / float(sourceW), fy = float(targetH) / float(sourceH);
    std::vector<uint32_t> wide(size_t(targetW) * size_t(sourceH));
    for (int row = 0; row < sourceH; ++row)
        ResampleLine(pixels + size_t(row) * sourceW, 1, sourceW, fx, targetW,
                     [&](int t, uint32_t v) { wide[size_t(row) * targetW + t] = v; });
    for (int column = 0; column < targetW; ++column) {
        const int tx = x + column;
        if (tx < 0 || tx >= int(m_width)) continue;
        ResampleLine(wide.data() + column, size_t(targetW), sourceH, fy, targetH, [&](int t, uint32_t v) {
            if (y + t >= 0 && y + t < int(m_height)) m_pixels[size_t(y + t) * m_width + size_t(tx)] = v;
        });
    }
}

template <class CopyRow>
void CDCBitmap::BlitRows(int x, int y, int w, int h, const CDCBitmap* from, CopyRow copyRow) {
    // The casts turn a negative x or y into a huge number, so a block starting left of or above
    // the bitmap is dropped whole, not cut as in Update.
    if (!m_pixels || !from || !from->m_pixels || uint32_t(x) >= m_width || uint32_t(y) >= m_height) return;
    // The source is read within its own size too.
    w = std::min({w, int(m_width) - x, int(from->m_width)});
    h = std::min({h, int(m_height) - y, int(from->m_height)});
    for (int row = 0; row < h; ++row)
        copyRow(from->m_pixels + size_t(row) * from->m_width,
                m_pixels + size_t(y + row) * m_width + size_t(x), std::max(w, 0));
    m_changed = 1;
}

// A source that is not a bitmap context casts to null, and BlitRows then copies nothing.
void CDCBitmap::BltFrom(int x, int y, int w, int h, CDC* source) {
    BlitRows(x, y, w, h, dynamic_cast<CDCBitmap*>(source),
             [](const uint32_t* from, uint32_t* to, int n) { std::copy_n(from, n, to); });
}

void CDCBitmap::BltKeyedFrom(int x, int y, int w, int h, const CDCBitmap* source) {
    BlitRows(x, y, w, h, source, [](const uint32_t* from, uint32_t* to, int n) {
        for (int i = 0; i < n; ++i)
            if (!IsKeyPixel(from[i])) to[i] = from[i];
    });
}

void CDCBitmap::Clear(const Rect* rect, uint32_t color) {
    if (!m_pixels) return;
    m_changed = 1;
    // Swaps red and blue to get from 0xAABBGGRR to the bitmap's order: 0xFF112233 becomes
    // 0xFF332211.
    const uint32_t argb = (color & 0xFF00FF00) | (color & 0xFF) << 16 | (color >> 16 & 0xFF);
    if (!rect) {
        std::fill_n(m_pixels, size_t(m_width) * m_height, argb);
        return;
    }
    const int left = std::max(rect->left, 0), right = std::min(rect->right, int(m_width));
    for (int row = std::max(rect->top, 0); row < std::min(rect->bottom, int(m_height)); ++row)
        for (int column = left; column < right; ++column)
            m_pixels[size_t(row) * m_width + size_t(column)] = argb;
}

void CDCBitmap::UploadTiles() {
    if (!m_changed) return;
    // A tile that could not be created stays in the list as null, so the indices of those after it
    // still match their places.
    if (m_tiles.empty())
        for (uint32_t top = 0; top < m_height; top += kTileSize)
            for (uint32_t left = 0; left < m_width; left += kTileSize)
                m_tiles.push_back(CreateTileTexture(std::min(kTileSize, m_width - left),
                                                    std::min(kTileSize, m_height - top)));
    // GDI leaves the alpha byte at 0 where it draws, so the bitmap's own pixels are made opaque
    // before they are copied to the tiles.
    for (size_t i = 0; i < size_t(m_width) * m_height; ++i) m_pixels[i] |= 0xFF000000;
    size_t index = 0;
    for (uint32_t top = 0; top < m_height; top += kTileSize)
        for (uint32_t left = 0; left < m_width; left += kTileSize, ++index)
            if (CTexture* tile = m_tiles[index])
                tile->Update(0, 0, int(std::min(kTileSize, m_width - left)),
                             int(std::min(kTileSize, m_height - top)),
                             m_pixels + size_t(top) * m_width + left, false, int(m_width));
    m_changed = 0;
}

// The index advances over the tiles that w and h span, so w has to cover as many tile columns as
// the bitmap has for each tile to land in its own place.
void CDCBitmap::DrawToScreen(int x, int y, int w, int h, uint32_t color) {
    if (!m_pixels) return;
    UploadTiles();
    size_t index = 0;
    for (int top = 0; top < h; top += int(kTileSize))
        for (int left = 0; left < w && index < m_tiles.size(); left += int(kTileSize), ++index)
            if (CTexture* tile = m_tiles[index])
                tile->DrawSurface(x + left, y + top, std::min(int(kTileSize), w - left),
                                  std::min(int(kTileSize), h - top), color);
}
