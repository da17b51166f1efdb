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
    // The copies overshoot 8 bits and the final shift drops the excess: 5-bit 22 (10110) becomes
    // 726 after two copies, then 726 >> 2 = 181 (10110101).
    for (int filled = 0; filled < 8; filled += bits) out = (out << bits) | value;
    return (out >> (((8 + bits - 1) / bits) * bits - 8)) & 0xFF;
}

}  // namespace

void PixelCodec::Channel::Init(uint32_t channelMask) {
    // Leaving the defaults makes the channel read as 0, and keeps a width of 0 from Widen, whose
    // loop would never advance.
    if (!channelMask) return;
    mask = channelMask;
    shift = std::countr_zero(channelMask);
    // The bit count is the channel's width only while the mask is one unbroken run.
    bits = std::popcount(channelMask);
    if (bits < 8)
        for (uint32_t v = 0; v < (1u << bits); ++v) widened[v] = uint8_t(Widen(v, bits));
}

PixelCodec::PixelCodec(const PixelFormat& f) {
    m_red.Init(f.redMask);
    m_green.Init(f.greenMask);
    m_blue.Init(f.blueMask);
    if (f.flags & DDPF_ALPHAPIXELS) m_alpha.Init(f.alphaMask);
    // ORed into every ToRgba result, since the absent alpha channel itself reads as 0.
    if (!m_alpha.mask) m_opaque = 0xFF000000u;
}

uint32_t BytesPerPixel(const PixelFormat& f) { return (f.bitCount + 7) / 8; }

// Assembles the low byte first whatever the host's byte order; bytes must not exceed 4, the width
// of the result.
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
    // Zero asks for the display's own depth; an explicit 16 under Xrgb8888 falls through to the
    // 5-6-5 masks.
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
