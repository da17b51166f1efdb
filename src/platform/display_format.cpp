// Pixel conversion between the surfaces' formats and the RGBA bytes of GL, and the display formats.
#include <bit>

#include "platform/display_internal.h"

namespace platform {
namespace {

DisplayFormat g_displayFormat = DisplayFormat::Xrgb8888;

// Widens a channel of n bits to 8 by repeating its top bits, so that narrowing gives it back.
uint32_t Widen(uint32_t value, int bits) {
    if (bits >= 8) return value >> (bits - 8);
    uint32_t out = 0;
    for (int filled = 0; filled < 8; filled += bits) out = (out << bits) | value;
    return (out >> (((8 + bits - 1) / bits) * bits - 8)) & 0xFF;
}

uint32_t Channel(uint32_t pixel, uint32_t mask) {
    if (!mask) return 0;
    return Widen((pixel & mask) >> std::countr_zero(mask), std::popcount(mask));
}

uint32_t Place(uint32_t value8, uint32_t mask) {
    if (!mask) return 0;
    const int bits = std::popcount(mask);
    const uint32_t v = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
    return (v << std::countr_zero(mask)) & mask;
}

}  // namespace

uint32_t ToRgba(uint32_t pixel, const PixelFormat& f) {
    const uint32_t a = (f.flags & DDPF_ALPHAPIXELS) && f.alphaMask ? Channel(pixel, f.alphaMask) : 0xFF;
    return Channel(pixel, f.redMask) | Channel(pixel, f.greenMask) << 8 | Channel(pixel, f.blueMask) << 16 |
           a << 24;
}

uint32_t FromRgba(uint32_t rgba, const PixelFormat& f) {
    uint32_t out = Place(rgba & 0xFF, f.redMask) | Place((rgba >> 8) & 0xFF, f.greenMask) |
                   Place((rgba >> 16) & 0xFF, f.blueMask);
    if (f.flags & DDPF_ALPHAPIXELS) out |= Place(rgba >> 24, f.alphaMask);
    return out;
}

uint32_t BytesPerPixel(const PixelFormat& f) { return (f.bitCount + 7) / 8; }

uint32_t ReadPixel(const uint8_t* at, uint32_t bytes) {
    uint32_t v = 0;
    for (uint32_t i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(at[i]) << (8 * i);
    return v;
}

void WritePixel(uint8_t* at, uint32_t bytes, uint32_t value) {
    for (uint32_t i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

void SetDisplayFormat(DisplayFormat format) { g_displayFormat = format; }

PixelFormat DisplayPixelFormat(uint32_t bitsPerPixel) {
    PixelFormat f;
    f.flags = DDPF_RGB;
    if (bitsPerPixel == 16 || (bitsPerPixel == 0 && g_displayFormat != DisplayFormat::Xrgb8888)) {
        f.bitCount = 16;
        if (g_displayFormat == DisplayFormat::Rgb555) {
            f.redMask = 0x7C00, f.greenMask = 0x3E0, f.blueMask = 0x1F;
        } else {
            f.redMask = 0xF800, f.greenMask = 0x7E0, f.blueMask = 0x1F;
        }
    } else {
        f.bitCount = 32;
        f.redMask = 0xFF0000, f.greenMask = 0xFF00, f.blueMask = 0xFF;
    }
    return f;
}

}  // namespace platform
