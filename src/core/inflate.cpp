// Whole-stream inflation: our own decoder for streams that inflate cleanly, zlib for the rest,
// which keeps whatever inflated before a fault.
#include "core/inflate.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// A table entry: bits 0-5 the bits to drop, the code's and the extra bits after it (so the entry
// itself is a shift count), 8-11 the code's length alone, 12-14 the kind, 16-31 the value (a
// literal byte, a base length or distance, or where a code's block starts).
enum : uint32_t {
    kInflateLiteral = 0,
    kInflateCopy = 1u << 12,
    kInflateEnd = 2u << 12,
    kInflateLink = 3u << 12,
    kInflateBad = 4u << 12,
    kInflateKindMask = 7u << 12,
};

constexpr uint32_t InflateEntry(uint32_t kind, uint32_t value, uint32_t extra = 0) {
    return value << 16 | kind | extra;
}

// An entry for a code of length bits.
constexpr uint32_t WithCodeLength(uint32_t entry, uint32_t length) { return entry + length + (length << 8); }

// The entry's value plus the extra bits that followed its code in bits (as they were before the drop).
[[gnu::always_inline]] inline uint32_t ValueWithExtra(uint32_t entry, uint64_t bits) {
    return (entry >> 16) +
           static_cast<uint32_t>((bits & ((uint64_t{1} << (entry & 63)) - 1)) >> (entry >> 8 & 15));
}

// What each literal/length symbol and each distance symbol stands for, before its code length.
constexpr std::array<uint32_t, 288> kLitSymbols = [] {
    constexpr uint16_t base[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr uint8_t extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<uint32_t, 288> out{};
    for (uint32_t s = 0; s < 256; ++s) out[s] = InflateEntry(kInflateLiteral, s);
    out[256] = InflateEntry(kInflateEnd, 0);
    for (uint32_t s = 0; s < 29; ++s) out[257 + s] = InflateEntry(kInflateCopy, base[s], extra[s]);
    out[286] = out[287] = InflateEntry(kInflateBad, 0);
    return out;
}();

constexpr std::array<uint32_t, 32> kDistSymbols = [] {
    std::array<uint32_t, 32> out{};
    uint32_t base = 1;
    for (uint32_t s = 0; s < 30; ++s) {
        const uint32_t extra = s < 4 ? 0 : s / 2 - 1;
        out[s] = InflateEntry(kInflateCopy, base, extra);
        base += 1u << extra;
    }
    out[30] = out[31] = InflateEntry(kInflateBad, 0);
    return out;
}();

constexpr std::array<uint32_t, 19> kCodeLengthSymbols = [] {
    std::array<uint32_t, 19> out{};
    for (uint32_t s = 0; s < 19; ++s) out[s] = InflateEntry(kInflateLiteral, s);
    return out;
}();

constexpr uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

constexpr std::array<uint8_t, 256> kReversedBytes = [] {
    std::array<uint8_t, 256> out{};
    for (uint32_t b = 0; b < 256; ++b)
        for (uint32_t bit = 0; bit < 8; ++bit)
            if (b & 1u << bit) out[b] |= static_cast<uint8_t>(0x80u >> bit);
    return out;
}();

uint32_t ReverseCode(uint32_t code, uint32_t length) {
    return static_cast<uint32_t>(kReversedBytes[code & 0xFF] << 8 | kReversedBytes[code >> 8 & 0xFF]) >>
           (16 - length);
}

enum class CodeKind { CodeLengths, LitOrDist };

// Builds table for the canonical code of lengths[0..count). Refuses what zlib refuses: an
// over-subscribed code, and an incomplete one unless it is a literal or distance code of a
// single one-bit code (whose other bit pattern then decodes as bad). A code with no symbols
// decodes everything as bad.
bool BuildInflateTable(const uint8_t* lengths, uint32_t count, const uint32_t* symbols, uint32_t mostMainBits,
                       CodeKind kind, CInflater::Table& table) {
    uint32_t perLength[16] = {};
    for (uint32_t s = 0; s < count; ++s) ++perLength[lengths[s]];
    uint32_t longest = 15;
    while (longest > 0 && perLength[longest] == 0) --longest;
    if (longest == 0) {
        if (kind == CodeKind::CodeLengths) return false;
        table.mainBits = table.subBits = 0;
        table.entries[0] = InflateEntry(kInflateBad, 0);
        return true;
    }
    int32_t left = 1;
    for (uint32_t len = 1; len <= 15; ++len) {
        left = left * 2 - static_cast<int32_t>(perLength[len]);
        if (left < 0) return false;
    }
    const bool incomplete = left > 0;
    if (incomplete && (kind == CodeKind::CodeLengths || longest != 1)) return false;

    const uint32_t mainBits = longest < mostMainBits ? longest : mostMainBits;
    const uint32_t subBits = longest - mainBits;
    table.mainBits = mainBits;
    table.subBits = subBits;
    const uint32_t mainSize = 1u << mainBits;

    // The first code of each length, then the symbols in code order.
    uint32_t next[16] = {}, firstIndex[16] = {};
    uint32_t code = 0, index = 0;
    for (uint32_t len = 1; len <= 15; ++len) {
        code = (code + (len > 1 ? perLength[len - 1] : 0)) << 1;
        next[len] = code;
        firstIndex[len] = index;
        index += perLength[len];
    }
    uint16_t sorted[288];
    for (uint32_t s = 0; s < count; ++s)
        if (lengths[s] != 0) sorted[firstIndex[lengths[s]]++] = static_cast<uint16_t>(s);

    // Codes are sent first bit first: the table is indexed by a code's bits reversed. A code of
    // length len is written once among the first 2^len entries; doubling the table before each
    // longer length copies it to every index that ends in its bits. Whatever no code covers
    // (only in an incomplete code) stays bad.
    uint32_t i = 0;
    table.entries[0] = InflateEntry(kInflateBad, 0);
    for (uint32_t len = 1, size = 1; len <= mainBits; ++len, size *= 2) {
        std::memcpy(table.entries + size, table.entries, size * sizeof(uint32_t));
        for (const uint32_t end = i + perLength[len]; i < end; ++i)
            table.entries[ReverseCode(next[len]++, len)] = WithCodeLength(symbols[sorted[i]], len);
    }
    // Longer codes: a block of entries for each prefix of mainBits bits, which links to it.
    uint32_t nextBlock = mainSize, lastPrefix = ~0u;
    for (; i < index; ++i) {
        const uint32_t symbol = sorted[i], len = lengths[symbol];
        const uint32_t reversed = ReverseCode(next[len]++, len);
        const uint32_t entry = WithCodeLength(symbols[symbol], len);
        const uint32_t prefix = reversed & (mainSize - 1);
        if (prefix != lastPrefix) {
            if (nextBlock + (1u << subBits) > table.capacity) return false;
            table.entries[prefix] = InflateEntry(kInflateLink, nextBlock);
            lastPrefix = prefix;
            nextBlock += 1u << subBits;
        }
        const uint32_t block = table.entries[prefix] >> 16;
        for (uint32_t at = reversed >> mainBits; at < 1u << subBits; at += 1u << (len - mainBits))
            table.entries[block + at] = entry;
    }
    return true;
}

}  // namespace

namespace {

[[gnu::always_inline]] inline uint64_t LoadLittle64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

// The input as bits, first bit lowest. Past its end it reads zero bytes and counts them, so a
// stream that needed them is refused.
struct InflateBits {
    const uint8_t* in;
    const uint8_t* end;
    uint64_t bits = 0;
    uint32_t count = 0;
    uint32_t padding = 0;

    // Leaves at least 56 bits: a length code and its extra bits, then a distance code and its.
    [[gnu::always_inline]] void Refill() {
        if (end - in >= 8) {
            // Whole bytes only are counted; the bits loaded above them are the same bytes' and
            // get loaded again where they belong.
            bits |= LoadLittle64(in) << count;
            in += (63 - count) >> 3;
            count |= 56;
            return;
        }
        for (; count < 56; count += 8) {
            if (in < end) {
                bits |= static_cast<uint64_t>(*in++) << count;
            } else {
                ++padding;
            }
        }
    }
    [[gnu::always_inline]] void Drop(uint32_t n) {
        bits >>= n;
        count -= n;
    }
    [[gnu::always_inline]] uint32_t Take(uint32_t n) {
        const uint32_t v = static_cast<uint32_t>(bits & ((uint64_t{1} << n) - 1));
        Drop(n);
        return v;
    }
    bool Overrun() const { return padding * 8 > count; }
};

// A table's fields in locals: stores through the output may alias anything, which would make
// the compiler load fields again after every byte written.
struct InflateLookUp {
    const uint32_t* entries;
    uint32_t mainBits;
    uint64_t mainMask, subMask;

    explicit InflateLookUp(const CInflater::Table& t)
        : entries(t.entries),
          mainBits(t.mainBits),
          mainMask((1u << t.mainBits) - 1),
          subMask((1u << t.subBits) - 1) {}

    [[gnu::always_inline]] uint32_t operator()(uint64_t bits) const {
        const uint32_t e = entries[bits & mainMask];
        if ((e & kInflateKindMask) != kInflateLink) return e;
        return entries[(e >> 16) + ((bits >> mainBits) & subMask)];
    }
};

// Copies a match of length bytes from distance back. With room behind the match it moves 8 or
// 16 bytes at a time, writing up to 15 bytes past it that later output overwrites.
[[gnu::always_inline]] inline void CopyInflateMatch(uint8_t* out, uint32_t distance, uint32_t length,
                                                    const uint8_t* outEnd) {
    const uint8_t* src = out - distance;
    if (static_cast<size_t>(outEnd - out) < static_cast<size_t>(length) + 16) {
        for (uint32_t i = 0; i < length; ++i) out[i] = src[i];
        return;
    }
    uint8_t* const end = out + length;
    if (distance >= 16) {
        do {
            std::memcpy(out, src, 16);
            out += 16;
            src += 16;
        } while (out < end);
        return;
    }
    if (distance == 1) {
        const uint64_t run = src[0] * uint64_t{0x0101010101010101};
        for (; out < end; out += 8) std::memcpy(out, &run, 8);
        return;
    }
    if (distance < 8) {
        for (int i = 0; i < 8; ++i) out[i] = src[i];
        // The pattern repeats at every multiple of its distance: the first of 8 or more lets words move.
        out += 8;
        src = out - distance * ((7 + distance) / distance);
    }
    for (; out < end; out += 8, src += 8) std::memcpy(out, src, 8);
}

[[gnu::always_inline]] inline bool DecodeHuffmanBlockBody(InflateBits& state, const CInflater::Table& lit,
                                                          const CInflater::Table& dist, uint8_t* dest,
                                                          uint8_t*& outAt, uint8_t* outEnd) {
    InflateBits b = state;  // in locals, so the loop keeps it in registers
    const InflateLookUp litAt(lit), distAt(dist);
    uint8_t* out = outAt;
    bool ended = false;
    // Each step starts with at least 56 bits and the next code's entry already looked up.
    b.Refill();
    uint32_t e = litAt(b.bits);
    for (;;) {
        if ((e & kInflateKindMask) == kInflateLiteral) {
            // Two literals and the look-up after them fit in the bits of one refill.
            if (out == outEnd) break;
            b.Drop(e & 63);
            *out++ = static_cast<uint8_t>(e >> 16);
            e = litAt(b.bits);
            if ((e & kInflateKindMask) == kInflateLiteral && out != outEnd) {
                b.Drop(e & 63);
                *out++ = static_cast<uint8_t>(e >> 16);
                e = litAt(b.bits);
            }
            b.Refill();  // only adds bits above the ones e was looked up by
            continue;
        }
        if ((e & kInflateKindMask) != kInflateCopy) {
            b.Drop(e & 63);
            ended = (e & kInflateKindMask) == kInflateEnd;
            break;
        }
        const uint32_t length = ValueWithExtra(e, b.bits);
        b.Drop(e & 63);
        e = distAt(b.bits);
        if ((e & kInflateKindMask) != kInflateCopy) break;
        const uint32_t distance = ValueWithExtra(e, b.bits);
        b.Drop(e & 63);
        // The next look-up goes before the refill where the bits for it are there, as they mostly are.
        uint32_t next;
        if (b.count >= 15) {
            next = litAt(b.bits);
            b.Refill();
        } else {
            b.Refill();
            next = litAt(b.bits);
        }
        if (distance > static_cast<size_t>(out - dest) || length > static_cast<size_t>(outEnd - out)) break;
        CopyInflateMatch(out, distance, length, outEnd);
        out += length;
        e = next;
    }
    state = b;
    outAt = out;
    return ended;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Shifts by a register without touching the flags, off the chain from one code to the next.
[[gnu::target("bmi2")]] bool DecodeHuffmanBlockBmi2(InflateBits& state, const CInflater::Table& lit,
                                                    const CInflater::Table& dist, uint8_t* dest,
                                                    uint8_t*& outAt, uint8_t* outEnd) {
    return DecodeHuffmanBlockBody(state, lit, dist, dest, outAt, outEnd);
}
#endif

bool DecodeHuffmanBlock(InflateBits& state, const CInflater::Table& lit, const CInflater::Table& dist,
                        uint8_t* dest, uint8_t*& outAt, uint8_t* outEnd) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool bmi2 = (__builtin_cpu_init(), __builtin_cpu_supports("bmi2"));
    if (bmi2) return DecodeHuffmanBlockBmi2(state, lit, dist, dest, outAt, outEnd);
#endif
    return DecodeHuffmanBlockBody(state, lit, dist, dest, outAt, outEnd);
}

constexpr std::array<uint8_t, 288 + 32> kFixedLengths = [] {
    std::array<uint8_t, 288 + 32> out{};
    for (uint32_t s = 0; s < 288; ++s) out[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    for (uint32_t s = 288; s < 288 + 32; ++s) out[s] = 5;
    return out;
}();

// The code lengths of a dynamic block, themselves coded, and the two tables made from them.
bool ReadDynamicTables(InflateBits& bits, CInflater::Table& codeLengthTable, CInflater::Table& lit,
                       CInflater::Table& dist) {
    bits.Refill();
    const uint32_t litCount = bits.Take(5) + 257, distCount = bits.Take(5) + 1;
    const uint32_t codeLengthCount = bits.Take(4) + 4;
    if (litCount > 286 || distCount > 30) return false;
    uint8_t codeLengths[19] = {};
    for (uint32_t i = 0; i < codeLengthCount; ++i) {
        bits.Refill();
        codeLengths[kCodeLengthOrder[i]] = static_cast<uint8_t>(bits.Take(3));
    }
    if (!BuildInflateTable(codeLengths, 19, kCodeLengthSymbols.data(), 7, CodeKind::CodeLengths,
                           codeLengthTable))
        return false;

    uint8_t lengths[286 + 30];
    const uint32_t total = litCount + distCount;
    for (uint32_t i = 0; i < total;) {
        bits.Refill();
        const uint32_t e = InflateLookUp(codeLengthTable)(bits.bits);
        bits.Drop(e & 63);
        const uint32_t symbol = e >> 16;
        if (symbol < 16) {
            lengths[i++] = static_cast<uint8_t>(symbol);
            continue;
        }
        uint32_t repeat = 0;
        uint8_t value = 0;
        if (symbol == 16) {
            if (i == 0) return false;
            value = lengths[i - 1];
            repeat = 3 + bits.Take(2);
        } else {
            repeat = symbol == 17 ? 3 + bits.Take(3) : 11 + bits.Take(7);
        }
        if (repeat > total - i) return false;
        std::memset(lengths + i, value, repeat);
        i += repeat;
    }
    if (lengths[256] == 0) return false;  // no end of block
    return BuildInflateTable(lengths, litCount, kLitSymbols.data(), CInflater::kLitMainBits,
                             CodeKind::LitOrDist, lit) &&
           BuildInflateTable(lengths + litCount, distCount, kDistSymbols.data(), CInflater::kDistMainBits,
                             CodeKind::LitOrDist, dist);
}

}  // namespace

uint32_t CInflater::Inflate(const uint8_t* input, uint32_t inputLength, uint8_t* dest, uint32_t destLength) {
    uint32_t written = 0;
    if (InflateWhole(input, inputLength, dest, destLength, written)) return written;
    // zlib keeps what inflated before a fault; the bytes are the same as far as it gets.
    uLongf partial = destLength;
    uncompress(dest, &partial, input, inputLength);
    return static_cast<uint32_t>(partial);
}

// The checksum is not checked: it cannot change the bytes, and a stream failing it keeps them.
bool CInflater::InflateWhole(const uint8_t* input, uint32_t inputLength, uint8_t* dest, uint32_t destLength,
                             uint32_t& written) {
    // Deflate with a window of at most 32 KiB, a sound header check, no preset dictionary.
    if (inputLength < 2) return false;
    const uint32_t method = input[0], flags = input[1];
    if ((method & 15) != 8 || method >> 4 > 7 || (method << 8 | flags) % 31 != 0 || (flags & 0x20) != 0)
        return false;
    InflateBits bits{input + 2, input + inputLength};
    uint8_t* out = dest;
    uint8_t* const outEnd = dest + destLength;
    for (bool last = false; !last;) {
        bits.Refill();
        last = bits.Take(1) != 0;
        const uint32_t type = bits.Take(2);
        if (type == 0) {
            bits.Drop(bits.count & 7);
            bits.Refill();
            const uint32_t length = bits.Take(16);
            if (length != (~bits.Take(16) & 0xFFFF)) return false;
            // The whole bytes still held go back to the input; the block is copied from there.
            const uint32_t held = bits.count / 8;
            if (held < bits.padding) return false;
            bits.in -= held - bits.padding;
            bits = InflateBits{bits.in, bits.end};
            if (length > static_cast<size_t>(bits.end - bits.in) ||
                length > static_cast<size_t>(outEnd - out))
                return false;
            std::memcpy(out, bits.in, length);
            bits.in += length;
            out += length;
            continue;
        }
        if (type == 1) {
            m_fixedLoaded =
                m_fixedLoaded || (BuildInflateTable(kFixedLengths.data(), 288, kLitSymbols.data(),
                                                    kLitMainBits, CodeKind::LitOrDist, m_lit) &&
                                  BuildInflateTable(kFixedLengths.data() + 288, 32, kDistSymbols.data(),
                                                    kDistMainBits, CodeKind::LitOrDist, m_dist));
            if (!m_fixedLoaded) return false;
        } else if (type == 2) {
            m_fixedLoaded = false;
            if (!ReadDynamicTables(bits, m_codeLengths, m_lit, m_dist)) return false;
        } else if (type == 3) {
            return false;
        }
        if (!DecodeHuffmanBlock(bits, m_lit, m_dist, dest, out, outEnd) || bits.Overrun()) return false;
    }
    written = static_cast<uint32_t>(out - dest);
    return true;
}
