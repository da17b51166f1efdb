// MD5: the 64-byte compression, buffering of partial blocks and the final padding.
#include "net/md5.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

// Computes a 16-byte digest from data supplied in pieces of any size. MD5Init sets the starting
// state, MD5Update gathers bytes in the context's buffer and runs MD5Transform on each full
// 64-byte block, and MD5Final pads the rest through MD5Update and writes the state out. The bit
// count also gives the fill position in the buffer, so the two cannot drift apart. A context needs
// MD5Init again before it can serve another message.
uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

uint32_t LoadLittle(const uint8_t* p) {
    // The casts keep a high byte of 0x80 or more from being shifted into the sign bit of an int.
    // Bytes 01 02 03 04 give 0x04030201 on any host.
    return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void StoreLittle(uint32_t v, uint8_t* p) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Per-step shift amounts of the four rounds.
constexpr int kShifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The additive constants: the integer part of 2^32 * |sin(i + 1)|.
const std::array<uint32_t, 64>& SineTable() {
    // Built on first use and kept; the sine takes radians, so entry 0 is |sin(1)| * 2^32 =
    // 0xD76AA478.
    static const std::array<uint32_t, 64> table = [] {
        std::array<uint32_t, 64> t{};
        for (int i = 0; i < 64; ++i)
            t[i] = static_cast<uint32_t>(std::fabs(std::sin(i + 1.0)) * 4294967296.0);
        return t;
    }();
    return table;
}

}  // namespace

void MD5Init(MD5Context* context) {
    context->count[0] = context->count[1] = 0;
    context->state[0] = 0x67452301;
    context->state[1] = 0xEFCDAB89;
    context->state[2] = 0x98BADCFE;
    context->state[3] = 0x10325476;
}

void MD5Transform(MD5Context* context, const uint8_t block[64]) {
    const auto& k = SineTable();
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) x[i] = LoadLittle(block + 4 * i);
    uint32_t a = context->state[0], b = context->state[1], c = context->state[2], d = context->state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        uint32_t f;
        int g;
        if (round == 0) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (round == 1) {
            f = (b & d) | (c & ~d);
            // Each round visits all 16 words in its own order: step 17 reads word 86 % 16 = 6.
            g = (5 * i + 1) % 16;
        } else if (round == 2) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const uint32_t rotated = b + RotateLeft(a + f + k[i] + x[g], kShifts[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = rotated;
    }
    // The block's result is added to the old state, wrapping at 32 bits, which chains each block
    // to those before it.
    context->state[0] += a;
    context->state[1] += b;
    context->state[2] += c;
    context->state[3] += d;
}

void MD5Update(MD5Context* context, const void* data, int length) {
    if (length <= 0) return;
    const auto* input = static_cast<const uint8_t*>(data);
    // Read before the count grows: after 100 bytes the count is 800 bits, and 100 & 63 = 36 bytes
    // are in the buffer.
    unsigned used = (context->count[0] >> 3) & 63;
    const uint32_t bits = static_cast<uint32_t>(length) << 3;
    context->count[0] += bits;
    // A sum smaller than what was added has wrapped, so one carries into the high word. The next
    // line adds the top three bits of length that the shift by 3 pushed out.
    if (context->count[0] < bits) ++context->count[1];
    context->count[1] += static_cast<uint32_t>(length) >> 29;
    unsigned remaining = static_cast<unsigned>(length);
    while (remaining > 0) {
        const unsigned n = remaining < 64 - used ? remaining : 64 - used;
        std::memcpy(context->buffer + used, input, n);
        used += n;
        input += n;
        remaining -= n;
        if (used == 64) {
            MD5Transform(context, context->buffer);
            used = 0;
        }
    }
}

void MD5Final(MD5Context* context, uint8_t digest[16]) {
    uint8_t lengthBytes[8];
    // The length is saved first because the padding calls to MD5Update raise the count too.
    StoreLittle(context->count[0], lengthBytes);
    StoreLittle(context->count[1], lengthBytes + 4);
    const unsigned used = (context->count[0] >> 3) & 63;
    uint8_t padding[64] = {0x80};
    // Padding stops 8 bytes short of a block end, leaving room for the length. With 3 bytes used
    // it adds 53; with 60 used it adds 60 and runs into a second block.
    MD5Update(context, padding, static_cast<int>(used < 56 ? 56 - used : 120 - used));
    MD5Update(context, lengthBytes, 8);
    for (int i = 0; i < 4; ++i) StoreLittle(context->state[i], digest + 4 * i);
}
