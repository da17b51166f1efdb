// The zero-run streams of palette images: colour bytes and runs are found eight, sixteen or (where the
// processor has the instructions, checked at run time) thirty-two bytes at a time, or read off masks of
// the 64 or 128 bytes ahead, so that a short stretch or run ends without a mispredicted loop.
#include "res/zero_runs.h"

#include <algorithm>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QN_WIDE_SCAN 1
#endif

namespace {

static_assert(std::endian::native == std::endian::little, "the first byte in memory is the lowest");

// Bit 7 of the lowest flagged byte marks the first 0 among the eight (higher flags may be false).
inline uint64_t ZeroFlags(uint64_t w) { return (w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull; }

// The number of bytes before the first 0 (at most limit), looked at eight at a time: colour runs are
// short, so a call or a byte loop per run would cost more than the run. With Copy, the bytes also go
// to out (room for limit bytes), which may get zeros up to eight bytes past the run.
template <bool Copy>
size_t ScanNonZero(const uint8_t* p, size_t limit, uint8_t* out) {
    size_t n = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; n + 16 <= limit; n += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n));
        if (const unsigned zeros = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)))) {
            const unsigned k = unsigned(std::countr_zero(zeros));
            if constexpr (Copy) {
                // Bytes from the first 0 on are written as 0.
                const __m128i keep =
                    _mm_cmplt_epi8(_mm_set_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0),
                                   _mm_set1_epi8(char(k)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n), _mm_and_si128(v, keep));
            }
            return n + k;
        }
        if constexpr (Copy) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + n), v);
    }
#endif
    for (uint64_t w; n + 8 <= limit; n += 8) {
        std::memcpy(&w, p + n, 8);
        if (const uint64_t zeros = ZeroFlags(w)) {
            const unsigned k = unsigned(std::countr_zero(zeros)) >> 3;
            w &= (uint64_t(1) << (8 * k)) - 1;
            if constexpr (Copy) std::memcpy(out + n, &w, 8);
            return n + k;
        }
        if constexpr (Copy) std::memcpy(out + n, &w, 8);
    }
    for (; n < limit && p[n] != 0; ++n)
        if constexpr (Copy) out[n] = p[n];
    return n;
}

// The number of 0 bytes from p on, at most limit, eight at a time.
size_t ScanZeros(const uint8_t* p, size_t limit) {
    size_t n = 0;
#ifdef __SSE2__
    for (; n + 16 <= limit; n += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + n));
        const unsigned colours =
            ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128()))) & 0xFFFF;
        if (colours) return n + unsigned(std::countr_zero(colours));
    }
#endif
    for (uint64_t w; n + 8 <= limit; n += 8) {
        std::memcpy(&w, p + n, 8);
        if (w != 0) return n + (unsigned(std::countr_zero(w)) >> 3);
    }
    while (n < limit && p[n] == 0) ++n;
    return n;
}

// Bit i set when p[i] is 0, for the 64 bytes from p: a colour stretch or run up to 64 long is measured
// with no loop, so its end costs no mispredicted branch. With Copy, the bytes also go to out.
template <bool Copy>
uint64_t ZeroMask64(const uint8_t* p, uint8_t* out) {
    uint64_t mask = 0;
#ifdef __SSE2__
    for (int at = 0; at < 64; at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
        if constexpr (Copy) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), v);
        mask |= uint64_t(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())))) << at;
    }
#else
    if constexpr (Copy) std::memcpy(out, p, 64);
    for (int at = 0; at < 64; ++at) mask |= uint64_t(p[at] == 0) << at;
#endif
    return mask;
}

// A stream's zero bytes taken as run markers: how many there are and the sum of the bytes after them.
// That is only what the stream means when no two zeros stand together (no count of 0).
struct MarkerTally {
    size_t markers = 0, counts = 0;
    bool adjacentZeros = false;
};

// Tallies p[from, size - 1) byte by byte.
void TallyTail(const uint8_t* p, size_t from, size_t size, MarkerTally& tally) {
    for (size_t i = from; i + 1 < size; ++i) {
        if (p[i] != 0) continue;
        tally.adjacentZeros |= p[i + 1] == 0;
        ++tally.markers;
        tally.counts += p[i + 1];
    }
}

// Tallies p[0, size - 1) sixteen bytes at a time, with no branch on the data; answers where it stopped.
size_t TallyBlocks(const uint8_t* p, size_t size, MarkerTally& tally) {
    size_t i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = zero, adjacent = zero;
    for (; i + 17 <= size; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
        const __m128i zeros = _mm_cmpeq_epi8(v, zero);
        adjacent = _mm_or_si128(adjacent, _mm_and_si128(zeros, _mm_cmpeq_epi8(next, zero)));
        sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(next, zeros), zero));
        tally.markers += size_t(std::popcount(unsigned(_mm_movemask_epi8(zeros))));
    }
    alignas(16) uint64_t lanes[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), sums);
    tally.counts += size_t(lanes[0] + lanes[1]);
    tally.adjacentZeros |= _mm_movemask_epi8(adjacent) != 0;
#endif
    return i;
}

#ifdef QN_WIDE_SCAN
#define QN_WIDE [[gnu::target("avx2")]]

// ScanNonZero thirty-two bytes at a time; the rest goes to the narrower scan.
template <bool Copy>
QN_WIDE inline size_t ScanNonZeroWide(const uint8_t* p, size_t limit, uint8_t* out) {
    size_t n = 0;
    const __m256i zero = _mm256_setzero_si256();
    for (; n + 32 <= limit; n += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + n));
        if (const unsigned zeros = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, zero)))) {
            const unsigned k = unsigned(std::countr_zero(zeros));
            if constexpr (Copy) {
                const __m256i at = _mm256_set_epi8(31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17,
                                                   16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
                const __m256i keep = _mm256_cmpgt_epi8(_mm256_set1_epi8(char(k)), at);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n), _mm256_and_si256(v, keep));
            }
            return n + k;
        }
        if constexpr (Copy) _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + n), v);
    }
    return n + ScanNonZero<Copy>(p + n, limit - n, Copy ? out + n : nullptr);
}

QN_WIDE inline size_t ScanZerosWide(const uint8_t* p, size_t limit) {
    size_t n = 0;
    for (; n + 32 <= limit; n += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + n));
        const unsigned colours =
            ~unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_setzero_si256())));
        if (colours) return n + unsigned(std::countr_zero(colours));
    }
    return n + ScanZeros(p + n, limit - n);
}

template <bool Copy>
QN_WIDE inline uint64_t ZeroMask64Wide(const uint8_t* p, uint8_t* out) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    if constexpr (Copy) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), low);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32), high);
    }
    return uint64_t(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, zero)))) |
           uint64_t(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, zero)))) << 32;
}

// TallyBlocks thirty-two bytes at a time.
QN_WIDE inline size_t TallyBlocksWide(const uint8_t* p, size_t size, MarkerTally& tally) {
    size_t i = 0;
    const __m256i zero = _mm256_setzero_si256();
    __m256i sums = zero, adjacent = zero;
    for (; i + 33 <= size; i += 32) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i));
        const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i + 1));
        const __m256i zeros = _mm256_cmpeq_epi8(v, zero);
        adjacent = _mm256_or_si256(adjacent, _mm256_and_si256(zeros, _mm256_cmpeq_epi8(next, zero)));
        sums = _mm256_add_epi64(sums, _mm256_sad_epu8(_mm256_and_si256(next, zeros), zero));
        tally.markers += size_t(std::popcount(unsigned(_mm256_movemask_epi8(zeros))));
    }
    alignas(32) uint64_t lanes[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), sums);
    tally.counts += size_t(lanes[0] + lanes[1] + lanes[2] + lanes[3]);
    tally.adjacentZeros |= _mm256_movemask_epi8(adjacent) != 0;
    return i + TallyBlocks(p + i, size - i, tally);
}

bool HasWideScan() {
    static const bool wide = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    return wide;
}
#endif

// Four texels per step, stored together: a step per texel spends its time on the stores.
void LookUpByFour(const uint8_t* p, size_t span, const uint32_t* palette, uint16_t* texel) {
    size_t i = 0;
    for (; i + 4 <= span; i += 4) {
        const uint64_t four =
            uint64_t(uint16_t(palette[p[i]])) | uint64_t(uint16_t(palette[p[i + 1]])) << 16 |
            uint64_t(uint16_t(palette[p[i + 2]])) << 32 | uint64_t(uint16_t(palette[p[i + 3]])) << 48;
        std::memcpy(texel + i, &four, 8);
    }
    for (; i < span; ++i) texel[i] = uint16_t(palette[p[i]]);
}

// The scans and palette steps of one width, for the walks below to be built once per width.
struct NarrowScan {
    template <bool Copy>
    static size_t NonZero(const uint8_t* p, size_t limit, uint8_t* out) {
        return ScanNonZero<Copy>(p, limit, out);
    }
    static size_t Zeros(const uint8_t* p, size_t limit) { return ScanZeros(p, limit); }
    template <bool Copy = false>
    static uint64_t Mask64(const uint8_t* p, uint8_t* out = nullptr) {
        return ZeroMask64<Copy>(p, out);
    }
    static size_t Tally(const uint8_t* p, size_t size, MarkerTally& tally) {
        return TallyBlocks(p, size, tally);
    }
    // The low 16 bits of palette[p[i]] for span indices.
    static void LookUp(const uint8_t* p, size_t span, const uint32_t* palette, uint16_t* texel) {
        LookUpByFour(p, span, palette, texel);
    }
};
#ifdef QN_WIDE_SCAN
struct WideScan {
    template <bool Copy>
    QN_WIDE static size_t NonZero(const uint8_t* p, size_t limit, uint8_t* out) {
        return ScanNonZeroWide<Copy>(p, limit, out);
    }
    QN_WIDE static size_t Zeros(const uint8_t* p, size_t limit) { return ScanZerosWide(p, limit); }
    template <bool Copy = false>
    QN_WIDE static uint64_t Mask64(const uint8_t* p, uint8_t* out = nullptr) {
        return ZeroMask64Wide<Copy>(p, out);
    }
    QN_WIDE static size_t Tally(const uint8_t* p, size_t size, MarkerTally& tally) {
        return TallyBlocksWide(p, size, tally);
    }
    // Plain loads: a gather of eight entries is slower than eight loads on some processors.
    static void LookUp(const uint8_t* p, size_t span, const uint32_t* palette, uint16_t* texel) {
        LookUpByFour(p, span, palette, texel);
    }
};
#endif

// Whether the stream covers exactly pixelCount pixels. When no count is 0, every zero byte is a marker
// and the answer is a sum with no branch on the data; otherwise the stream is walked run by run.
struct Cover {
    template <class Scan>
    static bool Run(std::span<const uint8_t> encoded, size_t pixelCount) {
        const uint8_t* const begin = encoded.data();
        const size_t size = encoded.size();
        if (size == 0) return pixelCount == 0;
        MarkerTally tally;
        TallyTail(begin, Scan::Tally(begin, size, tally), size, tally);
        // A last 0 is then a marker without its count.
        if (!tally.adjacentZeros)
            return begin[size - 1] != 0 && size - 2 * tally.markers + tally.counts == pixelCount;
        const uint8_t* const end = begin + size;
        const uint8_t* p = begin;
        size_t covered = 0;
        while (p < end) {
            const size_t span = Scan::template NonZero<false>(p, size_t(end - p), nullptr);
            covered += span;
            p += span;
            if (p < end) {
                if (p + 1 == end) return false;  // a 0 without its count
                covered += p[1] != 0 ? p[1] : 1;
                p += 2;
            }
            if (covered > pixelCount) return false;
        }
        return covered == pixelCount;
    }
};

// What the encoding's one-step path reads ahead of the current pixel: the masks of two 64-pixel blocks.
constexpr size_t kEncodeAhead = 128;

struct Encode {
    template <class Scan>
    static size_t Run(const uint8_t* pixels, size_t count, uint8_t* out) {
        uint8_t* const start = out;
        size_t i = 0;
        // A stretch and the run after it take one step when the run is at most 64 long: both are read
        // off the masks of the 128 pixels ahead, loaded together. The output never outgrows twice the
        // pixels read, so the 64 bytes stored at out stay inside its room.
        while (count - i >= kEncodeAhead) {
            const uint64_t zeros = Scan::template Mask64<true>(pixels + i, out);
            const uint64_t after = Scan::Mask64(pixels + i + 64);
            if (zeros == 0) {
                i += 64, out += 64;
                continue;
            }
            const unsigned span = unsigned(std::countr_zero(zeros));
            i += span, out += span;
            // The 64 pixels from the run's first on.
            const uint64_t colours = ~(zeros >> span | after << 1 << (63 - span));
            const size_t run = colours != 0
                                   ? size_t(std::countr_zero(colours))
                                   : 64 + Scan::Zeros(pixels + i + 64, std::min(count - i - 64, size_t(191)));
            *out++ = 0;
            *out++ = static_cast<uint8_t>(run);
            i += run;
        }
        while (i < count) {
            const size_t span = Scan::template NonZero<true>(pixels + i, count - i, out);
            i += span;
            out += span;
            if (i == count) break;
            const size_t rest = count - i;
            const size_t run = Scan::Zeros(pixels + i, rest < 255 ? rest : 255);
            *out++ = 0;
            *out++ = static_cast<uint8_t>(run);
            i += run;
        }
        return size_t(out - start);
    }
};

// What two steps of the expansion below may read and write ahead: two stretches of up to 64 with their
// run markers in the stream; in the image, two 64-byte stores and two runs of up to 255 cleared 32 bytes
// at a time.
constexpr size_t kExpandStreamAhead = 2 * 64 + 4, kExpandImageAhead = 2 * (64 + 256);

struct Expand {
    template <class Scan>
    static bool Run(std::span<const uint8_t> encoded, uint8_t* out, size_t count) {
        const uint8_t* p = encoded.data();
        const uint8_t* const end = p + encoded.size();
        size_t at = 0;
        // A stretch up to 64 long is one 64-byte copy whose overshoot the run after it clears. Answers
        // the stream bytes it took.
        auto step = [&](uint64_t zeros) {
            std::memcpy(out + at, p, 64);
            if (zeros == 0) {
                p += 64, at += 64;
                return size_t(64);
            }
            const size_t span = size_t(std::countr_zero(zeros));
            p += span, at += span;
            const size_t run = p[1] != 0 ? p[1] : 1;
            std::memset(out + at, 0, 64);
            for (size_t cleared = 64; cleared < run; cleared += 32) std::memset(out + at + cleared, 0, 32);
            at += run;
            p += 2;
            return span + 2;
        };
        // Two steps from the masks of the 128 stream bytes ahead, loaded together, so that finding a
        // marker waits on the one before it only for a shift. No run can reach past the image here.
        while (size_t(end - p) >= kExpandStreamAhead && count - at >= kExpandImageAhead) {
            const uint64_t first = Scan::Mask64(p), second = Scan::Mask64(p + 64);
            const size_t took = step(first);
            step(took < 64 ? first >> took | second << (64 - took) : took == 64 ? second : Scan::Mask64(p));
        }
        while (p < end) {
            const size_t rest = count - at, left = size_t(end - p);
            const size_t span = Scan::template NonZero<true>(p, rest < left ? rest : left, out + at);
            p += span;
            at += span;
            if (p == end) break;
            // A pixel past the image, a 0 without its count, or a run past the image.
            if (at == count || p + 1 == end) return false;
            const size_t run = p[1] != 0 ? p[1] : 1;
            if (run > count - at) return false;
            at += run;  // out holds zeros there already
            p += 2;
        }
        return at == count;
    }
};

struct ExpandToTexels {
    template <class Scan>
    static bool Run(std::span<const uint8_t> encoded, int width, int height, const uint32_t* palette,
                    uint16_t* out, size_t pitch) {
        const uint8_t* p = encoded.data();
        const uint8_t* const end = p + encoded.size();
        const size_t rowLength = size_t(width);
        size_t zeros = 0;  // transparent texels the current run still owes
        for (int row = 0; row < height; ++row) {
            uint16_t* texel = out + size_t(row) * pitch;
            uint16_t* const rowEnd = texel + rowLength;
            while (texel < rowEnd) {
                if (zeros > 0) {
                    const size_t n = std::min(zeros, size_t(rowEnd - texel));
                    std::fill_n(texel, n, uint16_t(0));
                    texel += n, zeros -= n;
                    continue;
                }
                const size_t room = std::min(size_t(rowEnd - texel), size_t(end - p));
                const size_t span = Scan::template NonZero<false>(p, room, nullptr);
                Scan::LookUp(p, span, palette, texel);
                texel += span, p += span;
                if (texel == rowEnd) break;
                if (p == end || p + 1 == end || p[1] == 0) {
                    // The stream is over: the rest of the image is transparent.
                    std::fill(texel, rowEnd, uint16_t(0));
                    for (int r = row + 1; r < height; ++r)
                        std::fill_n(out + size_t(r) * pitch, rowLength, uint16_t(0));
                    return true;
                }
                zeros = p[1];
                p += 2;
            }
        }
        return true;
    }
};

// Each walk is built whole for its width: a call per run would cost more than most runs.
template <class Body, class... Args>
[[gnu::flatten]] auto RunNarrow(Args... args) {
    return Body::template Run<NarrowScan>(args...);
}
#ifdef QN_WIDE_SCAN
template <class Body, class... Args>
QN_WIDE [[gnu::flatten]] auto RunWide(Args... args) {
    return Body::template Run<WideScan>(args...);
}
#endif

// Body::Run with the widest scan this processor has.
template <class Body, class... Args>
auto RunWidest(Args... args) {
#ifdef QN_WIDE_SCAN
    if (HasWideScan()) return RunWide<Body>(args...);
#endif
    return RunNarrow<Body>(args...);
}

}  // namespace

size_t EncodeZeroRunsTo(const uint8_t* pixels, size_t count, uint8_t* out) {
    return RunWidest<Encode>(pixels, count, out);
}

bool ZeroRunsCoverCount(std::span<const uint8_t> encoded, size_t pixelCount) {
    return RunWidest<Cover>(encoded, pixelCount);
}

bool ExpandZeroRuns(std::span<const uint8_t> encoded, uint8_t* out, size_t count) {
    return RunWidest<Expand>(encoded, out, count);
}

void ExpandZeroRunsToTexels(std::span<const uint8_t> encoded, int width, int height, const uint32_t* palette,
                            uint16_t* out, size_t pitch) {
    RunWidest<ExpandToTexels>(encoded, width, height, palette, out, pitch);
}
