// The bitmap context's picture drawing: palette sprite layers in software, 16-bit texture regions
// (repeated and mirrored), and zoomed, tinted texture layers.
#include <algorithm>

#include "platform/display.h"
#include "render/dc.h"
#include "render/sprite_texture.h"
#include "render/texture.h"
#include "res/action_res.h"
#include "res/sprite_res.h"

using namespace platform;

namespace {

// Each 5-bit channel is multiplied by 8, so 31 becomes 248 and 0x7C00 becomes 0xFFF80000. Full red
// and blue without green, 0x7C1F, gives 0xFFF800F8, which IsKeyPixel takes as the key.
uint32_t From15Bit(uint32_t c) {
    return 0xFF000000 | ((c >> 10 & 0x1F) * 8) << 16 | ((c >> 5 & 0x1F) * 8) << 8 | (c & 0x1F) * 8;
}

// A locked 16-bit texture, read within its surface only.
class LockedTexels {
public:
    // On a missing surface or a failed lock m_texels stays null, so callers ask Ok() before
    // reading anything else.
    explicit LockedTexels(CTexture* texture) : m_texture(texture) {
        if (!texture || !texture->GetSurface()) return;
        SurfaceDesc desc;
        if (texture->GetSurface()->Lock(nullptr, &desc, DDLOCK_WAIT) < 0) return;
        m_texels = static_cast<const uint16_t*>(desc.surface);
        // The surface's pitch is in bytes and a texel takes two, so halving it gives texels per
        // row, including any padding at the row's end.
        m_pitch = desc.pitch / 2;
        m_count = int64_t(m_pitch) * int64_t(desc.height);
    }
    // Unlocks only what the constructor managed to lock, on every way out of the drawing method.
    ~LockedTexels() {
        if (m_texels) m_texture->GetSurface()->Unlock(nullptr);
    }
    // A copy would unlock the same surface a second time.
    LockedTexels(const LockedTexels&) = delete;
    LockedTexels& operator=(const LockedTexels&) = delete;
    bool Ok() const { return m_texels != nullptr; }
    int Pitch() const { return m_pitch; }
    // At does not check its index, so Has must be asked first.
    bool Has(int64_t index) const { return index >= 0 && index < m_count; }
    uint16_t At(int64_t index) const { return m_texels[index]; }

private:
    CTexture* m_texture;
    const uint16_t* m_texels = nullptr;
    int m_pitch = 0;
    int64_t m_count = 0;
};

// The 8-bit channels of a drawn texel, or false when it is transparent.
bool TexelChannels(int kind, uint16_t t, uint32_t& r, uint32_t& g, uint32_t& b) {
    // Kind 1 holds four bits each of alpha, red, green and blue, and a channel of 15 becomes 240.
    // The other branch has one alpha bit and five bits a channel. On false the outputs stay unset,
    // so a caller must not read them.
    if (kind == 1) {
        if ((t >> 12) == 0) return false;
        r = (t >> 8 & 0xF) * 16, g = (t >> 4 & 0xF) * 16, b = (t & 0xF) * 16;
    } else {
        if (!(t & 0x8000)) return false;
        r = (t >> 10 & 0x1F) * 8, g = (t >> 5 & 0x1F) * 8, b = (t & 0x1F) * 8;
    }
    return true;
}

}  // namespace

void CDCBitmap::DrawSprite(int x, int y, const CSprRes* spr, const CMotion* motion,
                           const uint32_t* colorTable) {
    if (!m_pixels || !spr || !motion || !colorTable) return;
    m_changed = 1;
    // Layers are painted in list order, so a later one covers those before it.
    for (const CSprClip& clip : motion->m_sprClips) {
        if (clip.sprIndex == -1) continue;
        const SprImage* image = spr->GetImage(clip.sprType, clip.sprIndex);
        if (!image || image->width <= 0 || image->height <= 0) continue;
        const int w = image->width, h = image->height;
        // The image is centred on (x, y): 40 pixels wide at x = 10, it starts at -10, and fromX =
        // 10 is then the first column inside the bitmap.
        const int left = x - w / 2, top = y - h / 2;
        const int fromX = std::max(0, -left), fromY = std::max(0, -top);
        const int toX = std::min(w, int(m_width) - left), toY = std::min(h, int(m_height) - top);
        if (fromX >= toX || fromY >= toY) continue;
        // Decoding comes after the visibility test, so an image wholly outside the bitmap costs
        // nothing.
        const std::vector<uint8_t> indices = CSprRes::DecodeZeroRuns(image->data, w, h);
        for (int row = fromY; row < toY; ++row)
            for (int k = 0; k < toX - fromX; ++k) {
                const uint8_t index = indices[size_t(row) * w + size_t(fromX + k)];
                // Palette index 0 is the transparent one.
                if (index == 0) continue;
                const int column = (clip.mirror & 1) ? left + toX - 1 - k : left + fromX + k;
                m_pixels[size_t(top + row) * m_width + size_t(column)] = From15Bit(colorTable[index]);
            }
    }
}

void CDCBitmap::DrawSurface16(int x, int y, CTexture* texture, int texelX, int texelY, int w, int h,
                              bool mirror, int repeatX, int repeatY) {
    if (!m_pixels) return;
    LockedTexels texels(texture);
    if (!texels.Ok()) return;
    m_changed = 1;
    const int kind = texture->Kind();
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const int64_t index = int64_t(texelY + r) * texels.Pitch() + texelX + c;
            uint32_t tr, tg, tb;
            // The range test comes before the read, and a transparent or unreachable texel leaves
            // the bitmap as it was.
            if ((kind != 0 && kind != 1) || !texels.Has(index) ||
                !TexelChannels(kind, texels.At(index), tr, tg, tb))
                continue;
            // The top four bits are the alpha, scaled by 1/15. A full 15 is snapped to exactly 1
            // so that rounding lets nothing of the old pixel through, while 14 gives about 0.93
            // and blends. Kind 0 ignores this value.
            const float nibble = float(texels.At(index) >> 12);
            float alpha = nibble * 0.06666667f;
            if (alpha > 0.97f) alpha = 1.0f;
            // Each texel becomes a block of repeatX by repeatY pixels. Mirrored with w = 3,
            // repeatX = 2 and x = 10, the first texel's block starts at 14 and the last one's at
            // 10.
            const int blockX = x + (mirror ? w - 1 - c : c) * repeatX, blockY = y + r * repeatY;
            for (int j = 0; j < repeatY; ++j)
                for (int i = 0; i < repeatX; ++i) {
                    const int px = blockX + i, py = blockY + j;
                    // Clipping goes by the pixel, so a block across the edge still shows its inner
                    // part.
                    if (px < 0 || py < 0 || px >= int(m_width) || py >= int(m_height)) continue;
                    uint32_t& target = m_pixels[size_t(py) * m_width + size_t(px)];
                    if (kind == 0) {
                        target = 0xFF000000 | tr << 16 | tg << 8 | tb;
                        continue;
                    }
                    auto mix = [&](int shift, uint32_t channel) {
                        return std::min(255u, uint32_t(float(target >> shift & 0xFF) * (1 - alpha) +
                                                       float(channel) * alpha))
                               << shift;
                    };
                    // The target is read by all three mixes before it is overwritten. Its top byte
                    // ends up 0, which UploadTiles sets to opaque before the pixels reach a tile.
                    target = mix(16, tr) | mix(8, tg) | mix(0, tb);
                }
        }
}

void CDCBitmap::DrawSpriteTex(int clipX, int clipY, int clipW, int clipH, const CSprRes* spr,
                              const CMotion* motion, int x, int y, float zoom) {
    if (!spr || !motion) return;
    for (const CSprClip& clip : motion->m_sprClips) {
        if (clip.sprIndex == -1) continue;
        const SprImage* image = spr->GetImage(clip.sprType, clip.sprIndex);
        if (!image) continue;
        SpriteTexRect rect;
        CTexture* texture = GetSpriteImageTexture(*spr, *image, clip.sprType, rect);
        if (!texture) continue;
        // The common zoom scales a layer's offset as well as its size, so the layers keep their
        // places relative to each other: at a total zoom of 2, an offset of 10 becomes 20.
        const float zoomX = clip.zoomX * zoom, zoomY = clip.zoomY * zoom;
        const uint32_t color =
            uint32_t(clip.a) << 24 | uint32_t(clip.r) << 16 | uint32_t(clip.g) << 8 | clip.b;
        // Multiplying by 256 turns u0 and v0 into texel positions, which fits a texture of 256
        // texels a side: 0.25 becomes 64.
        DrawTexLayer(clipX, clipY, clipW, clipH, texture, image->width, image->height, zoomX, zoomY, color,
                     clip.mirror != 0, int(float(clip.x) * zoomX + float(x)),
                     int(float(clip.y) * zoomY + float(y)), int(rect.u0 * 256), int(rect.v0 * 256));
    }
}

void CDCBitmap::DrawTexLayer(int clipX, int clipY, int clipW, int clipH, CTexture* texture, int imageW,
                             int imageH, float zoomX, float zoomY, uint32_t color, bool mirror, int x, int y,
                             int texelX, int texelY) {
    // A clip rectangle that reaches outside the bitmap draws nothing instead of being cut, and the
    // unchecked write below relies on that. The negated zoom tests also turn away NaN, and the
    // steps divide by the zooms.
    if (!m_pixels || !texture || clipX < 0 || clipY < 0 || clipW < 0 || clipH < 0 ||
        int64_t(clipX) + clipW > int64_t(m_width) || int64_t(clipY) + clipH > int64_t(m_height) ||
        !(zoomX > 0) || !(zoomY > 0) || color == 0)
        return;
    LockedTexels texels(texture);
    if (!texels.Ok()) return;
    const int kind = texture->Kind();
    // The tint and its alpha are folded into one weight per channel. For 0x80FFFFFF each weight is
    // about 0.502 and keep about 0.498, so texel and old pixel count nearly equally.
    const float a = float(color >> 24) / 255.0f, keep = 1 - a;
    const float wr = float(color >> 16 & 0xFF) * a / 255, wg = float(color >> 8 & 0xFF) * a / 255,
                wb = float(color & 0xFF) * a / 255;
    // Each drawn pixel looks up its source texel by the inverse zoom, without smoothing: at zoom
    // 2, columns 0 and 1 both read texel 0.
    const float stepX = 1 / zoomX, stepY = 1 / zoomY;
    const int drawnW = int(float(imageW) * zoomX), drawnH = int(float(imageH) * zoomY);
    const int64_t origin = int64_t(texelY) * texels.Pitch() + texelX;
    // Stops reads at the image's last row, even where the texture goes on below it.
    const int64_t limit = int64_t(imageH) * texels.Pitch();
    for (int r = 0; r < drawnH; ++r) {
        // x and y count from the clip rectangle's corner, which is added only when the target is
        // addressed.
        if (y + r < 0 || y + r >= clipH) continue;
        for (int c = 0; c < drawnW; ++c) {
            if (x + c < 0 || x + c >= clipW) continue;
            const int64_t sr = int64_t(float(r) * stepY), sc = int64_t(float(c) * stepX);
            // Mirroring reads the row from its far end: in an image 10 wide, column 0 at zoom 1
            // takes texel 9.
            const int64_t index = mirror ? sr * texels.Pitch() - sc + imageW - 1 : sr * texels.Pitch() + sc;
            uint32_t tr, tg, tb;
            if (index < 0 || index >= limit || !texels.Has(origin + index) || (kind != 0 && kind != 1) ||
                !TexelChannels(kind, texels.At(origin + index), tr, tg, tb))
                continue;
            uint32_t& target = m_pixels[size_t(clipY + y + r) * m_width + size_t(clipX + x + c)];
            auto mix = [&](int shift, uint32_t channel, float weight) {
                return std::min(255u,
                                uint32_t(float(channel) * weight + float(target >> shift & 0xFF) * keep))
                       << shift;
            };
            target = 0xFF000000 | mix(16, tr, wr) | mix(8, tg, wg) | mix(0, tb, wb);
            // Set only when a pixel is really written, so a layer that is wholly clipped or
            // transparent causes no upload.
            m_changed = 1;
        }
    }
}
