// The zero-run streams of palette images: colour bytes and runs are found eight or sixteen bytes at a
// time, so each operation reads every pixel once.
#include "res/zero_runs.h"

#include <algorithm>
#include <bit>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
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

// Walks the stream, copying it to out with Copy; false as soon as it cannot cover exactly pixelCount.
template <bool Copy>
bool WalkZeroRuns(std::span<const uint8_t> encoded, size_t pixelCount, uint8_t* out) {
    const uint8_t* const begin = encoded.data();
    const uint8_t* const end = begin + encoded.size();
    const uint8_t* p = begin;
    size_t covered = 0;
    while (p < end) {
        const size_t span = ScanNonZero<Copy>(p, size_t(end - p), Copy ? out + (p - begin) : nullptr);
        covered += span;
        p += span;
        if (p < end) {
            if (p + 1 == end) return false;  // a 0 without its count
            if constexpr (Copy) out[p - begin] = 0, out[p + 1 - begin] = p[1];
            covered += p[1] != 0 ? p[1] : 1;
            p += 2;
        }
        if (covered > pixelCount) return false;
    }
    return covered == pixelCount;
}

}  // namespace

size_t EncodeZeroRunsTo(const uint8_t* pixels, size_t count, uint8_t* out) {
    uint8_t* const start = out;
    size_t i = 0;
    while (i < count) {
        const size_t span = ScanNonZero<true>(pixels + i, count - i, out);
        i += span;
        out += span;
        if (i == count) break;
        const size_t rest = count - i;
        const size_t run = ScanZeros(pixels + i, rest < 255 ? rest : 255);
        *out++ = 0;
        *out++ = static_cast<uint8_t>(run);
        i += run;
    }
    return size_t(out - start);
}

bool ZeroRunsCoverCount(std::span<const uint8_t> encoded, size_t pixelCount) {
    return WalkZeroRuns<false>(encoded, pixelCount, nullptr);
}

bool CopyCoveringZeroRuns(std::span<const uint8_t> encoded, size_t pixelCount, uint8_t* out) {
    return WalkZeroRuns<true>(encoded, pixelCount, out);
}

bool ExpandZeroRuns(std::span<const uint8_t> encoded, uint8_t* out, size_t count) {
    const uint8_t* p = encoded.data();
    const uint8_t* const end = p + encoded.size();
    size_t at = 0;
    while (p < end) {
        const size_t rest = count - at, left = size_t(end - p);
        const size_t span = ScanNonZero<true>(p, rest < left ? rest : left, out + at);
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

void ExpandZeroRunsToTexels(std::span<const uint8_t> encoded, int width, int height, const uint32_t* palette,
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
            const size_t span = ScanNonZero<false>(p, room, nullptr);
            for (size_t i = 0; i < span; ++i) texel[i] = uint16_t(palette[p[i]]);
            texel += span, p += span;
            if (texel == rowEnd) break;
            if (p == end || p + 1 == end || p[1] == 0) {
                // The stream is over: the rest of the image is transparent.
                std::fill(texel, rowEnd, uint16_t(0));
                for (int r = row + 1; r < height; ++r)
                    std::fill_n(out + size_t(r) * pitch, rowLength, uint16_t(0));
                return;
            }
            zeros = p[1];
            p += 2;
        }
    }
}
