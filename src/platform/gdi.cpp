// DIB sections, memory and pixel DCs, and text output into them.
#include <bit>

#include "platform/display.h"
#include "platform/gdi_internal.h"

namespace platform::gdi {
namespace {

// Puts an 8-bit channel value where mask wants it, keeping the top bits when the field is
// narrower. For mask 0xF800 (shift 11, width 5) the value 200 becomes 200 >> 3 = 25, stored as
// 0xC800. The mask must be one unbroken run of bits, as its width is taken from the bit count.
uint32_t Pack(uint32_t mask, uint32_t v) {
    if (!mask) return 0;
    const int shift = std::countr_zero(mask), width = std::popcount(mask);
    return (width >= 8 ? v << (width - 8) : v >> (8 - width)) << shift & mask;
}

// The way back from Pack. A narrow field is widened by repeating its top bits below, so a full
// field reads as full: 31 of 5 bits gives 248 | 7 = 255, and 25 gives 200 | 6 = 206.
uint32_t Unpack(uint32_t mask, uint32_t pixel) {
    if (!mask) return 0;
    const int shift = std::countr_zero(mask), width = std::popcount(mask);
    const uint32_t v = (pixel & mask) >> shift;
    return width >= 8 ? v >> (width - 8) : v << (8 - width) | v >> (2 * width - 8 > 0 ? 2 * width - 8 : 0);
}

// UTF-16 units to code points; a lone surrogate stands for itself.
std::u32string Decode(const char16_t* text, int count) {
    std::u32string out;
    for (int i = 0; i < count; ++i) {
        char32_t c = text[i];
        // The bound on i + 1 keeps a high surrogate at the end from reading past the text. The
        // pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, and the ++i below skips its
        // second unit.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        out.push_back(c);
    }
    return out;
}

Font* FontOf(Dc* dc) { return dc->font ? dc->font : StockFont(); }

}  // namespace

// Aims the DC straight at the bitmap's own memory, so the bitmap must outlive its selection and
// its pixels must not be reallocated meanwhile.
void Dc::Target(Bitmap* b) {
    bitmap = b;
    width = b->width, height = b->height, bytes = 4;
    redMask = 0xFF0000, greenMask = 0xFF00, blueMask = 0xFF;
    // Row 0 is the top row for the drawing code either way. A bottom-up bitmap stores it last, so
    // pixels starts there and the pitch runs backwards: at 4 by 3, pitch is -16, row 0 lies at
    // byte 32 and row 2 at byte 0.
    pitch = b->topDown ? width * 4 : -width * 4;
    auto* first = reinterpret_cast<uint8_t*>(b->pixels.data());
    pixels = b->topDown ? first : first + size_t(height - 1) * size_t(width) * 4;
}

// Every pixel that text output draws goes through here, and the clipping here is what lets callers
// pass positions outside the surface. The colour parts are expected in 0 to 255.
void Dc::Blend(int x, int y, uint32_t r, uint32_t g, uint32_t b, uint32_t coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height || coverage == 0 || !pixels) return;
    // Signed arithmetic, because pitch may be negative.
    uint8_t* at = pixels + ptrdiff_t(y) * pitch + ptrdiff_t(x) * bytes;
    uint32_t old = 0;
    if (coverage < 255) {
        old = bytes == 2 ? *reinterpret_cast<uint16_t*>(at) : *reinterpret_cast<uint32_t*>(at);
        auto mix = [&](uint32_t mask, uint32_t v) {
            // A weighted mean: 255 over an old 55 at coverage 51 gives (13005 + 11220) / 255 = 95.
            // Full coverage needs no old pixel and skips this.
            return (v * coverage + Unpack(mask, old) * (255 - coverage)) / 255;
        };
        r = mix(redMask, r), g = mix(greenMask, g), b = mix(blueMask, b);
    }
    // GDI leaves the alpha byte of a DIB pixel 0.
    const uint32_t value = Pack(redMask, r) | Pack(greenMask, g) | Pack(blueMask, b);
    if (bytes == 2)
        *reinterpret_cast<uint16_t*>(at) = uint16_t(value);
    else
        *reinterpret_cast<uint32_t*>(at) = value;
}

// On failure the result is null and so is *bits. The pointer handed out leads into the bitmap's
// own pixels and ends with DeleteBitmap.
HBITMAP CreateDIBSection(const BitmapInfoHeader& header, uint32_t** bits, uint32_t fill) {
    if (bits) *bits = nullptr;
    // A negative height marks a top-down bitmap. It is widened before the sign is turned, as the
    // lowest 32-bit value has no positive counterpart.
    const int64_t w = header.width, h = header.height < 0 ? -int64_t(header.height) : header.height;
    // The limit of 2^28 pixels (16384 by 16384 just passes) is 1 GiB of memory, and it also keeps
    // width * 4 within an int for the pitch.
    if (header.bitCount != 32 || header.compression != 0 || w <= 0 || h <= 0 || w * h > (int64_t(1) << 28))
        return nullptr;
    auto* b = new Bitmap;
    b->width = int(w), b->height = int(h), b->topDown = header.height < 0;
    b->pixels.assign(size_t(w * h), fill);
    if (bits) *bits = b->pixels.data();
    return b;
}

void DeleteBitmap(HBITMAP bitmap) { delete bitmap; }

// Starts with a one-pixel bitmap held inside the DC, so drawing has a target before any selection.
// SelectBitmap hands it out as the first previous bitmap; it must not go to DeleteBitmap.
HDC CreateCompatibleDC(HDC) {
    auto* dc = new Dc;
    dc->stock.width = dc->stock.height = 1;
    dc->stock.pixels.assign(1, 0);
    dc->Target(&dc->stock);
    return dc;
}

// Draws into the caller's memory, which must stay valid while the DC is used; pitch is the number
// of bytes from one row to the next.
HDC CreatePixelDC(void* pixels, int width, int height, int pitch, const PixelFormat& format) {
    if (!pixels || width <= 0 || height <= 0 || (format.bitCount != 16 && format.bitCount != 32))
        return nullptr;
    auto* dc = new Dc;
    dc->pixels = static_cast<uint8_t*>(pixels);
    dc->width = width, dc->height = height, dc->pitch = pitch, dc->bytes = int(format.bitCount / 8);
    dc->redMask = format.redMask, dc->greenMask = format.greenMask, dc->blueMask = format.blueMask;
    return dc;
}

void DeleteDC(HDC dc) { delete dc; }

HBITMAP SelectBitmap(HDC dc, HBITMAP bitmap) {
    if (!dc || !bitmap) return nullptr;
    Bitmap* previous = dc->bitmap;
    dc->Target(bitmap);
    return previous;
}

// Answers the stock font when none was selected, so the caller can always select the result back.
HFONT SelectFont(HDC dc, HFONT font) {
    if (!dc || !font) return nullptr;
    Font* previous = FontOf(dc);
    dc->font = font;
    return previous;
}

HFONT GetCurrentFont(HDC dc) { return dc ? FontOf(dc) : nullptr; }

int SetBkMode(HDC dc, int mode) {
    if (!dc) return 0;
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

// Red is the lowest byte here, the reverse of the 32-bit pixel layout that Target sets; TextOutW
// takes the parts apart.
uint32_t SetTextColor(HDC dc, uint32_t color) {
    if (!dc) return 0;
    const uint32_t previous = dc->textColor;
    dc->textColor = color & 0xFFFFFF;
    return previous;
}

uint32_t SetBkColor(HDC dc, uint32_t color) {
    if (!dc) return 0;
    const uint32_t previous = dc->bkColor;
    dc->bkColor = color & 0xFFFFFF;
    return previous;
}

// The height is the font's whole line, whatever the text, so an empty text measures 0 wide but not
// 0 high.
bool GetTextExtentPoint32W(HDC dc, const char16_t* text, int count, Size* out) {
    if (!dc || !out || (count > 0 && !text) || count < 0) return false;
    Font* font = FontOf(dc);
    int width = 0;
    for (char32_t c : Decode(text, count)) width += font->GlyphOf(c).advance;
    *out = {width, font->ascent + font->descent};
    return true;
}

bool TextOutW(HDC dc, int x, int y, const char16_t* text, int count) {
    if (!dc || (count > 0 && !text) || count < 0) return false;
    Font* font = FontOf(dc);
    const std::u32string chars = Decode(text, count);
    const uint32_t fr = dc->textColor & 0xFF, fg = dc->textColor >> 8 & 0xFF, fb = dc->textColor >> 16 & 0xFF;
    // The background goes first, over the same box GetTextExtentPoint32W measures, so the glyph
    // edges blend with it and not with the old pixels.
    if (dc->bkMode == OPAQUE) {
        Size extent;
        GetTextExtentPoint32W(dc, text, count, &extent);
        const uint32_t br = dc->bkColor & 0xFF, bg = dc->bkColor >> 8 & 0xFF, bb = dc->bkColor >> 16 & 0xFF;
        for (int j = 0; j < extent.cy; ++j)
            for (int i = 0; i < extent.cx; ++i) dc->Blend(x + i, y + j, br, bg, bb, 255);
    }
    // y is the top of the line, and a glyph's top counts upwards from the baseline: with y 10,
    // ascent 12 and top 9, its first row lands at 22 - 9 = 13.
    const int baseline = y + font->ascent;
    int pen = x;
    for (char32_t c : chars) {
        const Glyph& g = font->GlyphOf(c);
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i)
                dc->Blend(pen + g.left + i, baseline - g.top + j, fr, fg, fb,
                          g.coverage[size_t(j) * g.width + i]);
        pen += g.advance;
    }
    return true;
}

}  // namespace platform::gdi
