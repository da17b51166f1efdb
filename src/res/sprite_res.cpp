// The sprite reader and the zero-run encoding of palette images.
#include "res/sprite_res.h"

#include <bit>
#include <cstring>
#include <string>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/byte_reader.h"
#include "core/error_box.h"
#include "core/file.h"
#include "res/palette_res.h"
#include "res/sprite_detail.h"

namespace {

constexpr uint16_t kMagic = 0x5053;  // "SP"
constexpr uint16_t kOldest = 0x100, kWithPalette = 0x101, kWithRgba = 0x200, kEncoded = 0x201;
constexpr size_t kSpritePaletteBytes = 1024;
// Sizes are signed 16-bit in memory; wider ones are damage, not pictures.
constexpr uint16_t kLargestSide = 0x7FFF;

struct Halving {
    bool width = false, height = false;
    bool Any() const { return width || height; }
};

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

template <typename T>
std::vector<T> Shrink(const T* pixels, int width, int height, Halving h) {
    const int step = h.width ? 2 : 1, rowStep = h.height ? 2 : 1;
    const int outWidth = width / step, outHeight = height / rowStep;
    std::vector<T> out(size_t(outWidth) * size_t(outHeight));
    for (int y = 0; y < outHeight; ++y) {
        const T* row = pixels + size_t(y) * size_t(rowStep) * size_t(width);
        for (int x = 0; x < outWidth; ++x)
            out[size_t(y) * size_t(outWidth) + size_t(x)] = row[size_t(x) * step];
    }
    return out;
}

void HalveRecord(SprImage& image, Halving h) {
    if (h.width) image.width = static_cast<int16_t>(image.width / 2), image.isHalfW = 1;
    if (h.height) image.height = static_cast<int16_t>(image.height / 2), image.isHalfH = 1;
}

// Reads width and height; false for an oversized side. A side of 0 is an empty image, which
// draws nothing.
bool ReadSize(ByteReader& in, SprImage& image) {
    const uint16_t width = in.U16(), height = in.U16();
    if (!in.Ok() || width > kLargestSide || height > kLargestSide) return false;
    image.width = static_cast<int16_t>(width);
    image.height = static_cast<int16_t>(height);
    return true;
}

bool ReadPaletteImage(ByteReader& in, uint16_t version, Halving halving, SprImage& image) {
    if (!ReadSize(in, image)) return false;
    const int width = image.width, height = image.height;
    const size_t pixelCount = size_t(width) * size_t(height);
    std::span<const uint8_t> encoded;
    const uint8_t* plain = nullptr;
    if (version >= kEncoded) {
        const uint16_t length = in.U16();
        const uint8_t* bytes = in.Take(length);
        if (!bytes) return false;
        encoded = {bytes, length};
        if (!CSprRes::ZeroRunsCover(encoded, pixelCount)) return false;
    } else if (!(plain = in.Take(pixelCount))) {
        return false;
    }
    if (!halving.Any()) {
        image.data = plain ? CSprRes::EncodeZeroRuns(plain, width, height)
                           : std::vector<uint8_t>(encoded.begin(), encoded.end());
        return true;
    }
    std::vector<uint8_t> decoded;
    if (!plain) plain = (decoded = CSprRes::DecodeZeroRuns(encoded, width, height)).data();
    const std::vector<uint8_t> small = Shrink(plain, width, height, halving);
    image.data =
        CSprRes::EncodeZeroRuns(small.data(), width / (halving.width + 1), height / (halving.height + 1));
    HalveRecord(image, halving);
    return true;
}

// The file keeps alpha, blue, green, red per pixel and its rows bottom up.
bool ReadRgbaImage(ByteReader& in, Halving halving, SprImage& image) {
    if (!ReadSize(in, image)) return false;
    const size_t width = size_t(image.width), height = size_t(image.height);
    const uint8_t* bytes = in.Take(width * height * 4);
    if (!bytes) return false;
    std::vector<uint32_t> full(width * height);
    for (size_t row = 0; row < height; ++row) {
        const uint8_t* source = bytes + row * width * 4;
        uint32_t* target = full.data() + (height - 1 - row) * width;
        for (size_t x = 0; x < width; ++x) {
            uint32_t v;
            std::memcpy(&v, source + x * 4, 4);
            target[x] = v >> 8 | v << 24;  // a, b, g, r bytes -> 0xAARRGGBB
        }
    }
    image.pixels = halving.Any() ? Shrink(full.data(), image.width, image.height, halving) : std::move(full);
    HalveRecord(image, halving);
    return true;
}

}  // namespace

bool CSprRes::Load(const char* path) {
    CFile file;
    if (!file.Open(path)) {
        ShowErrorBox(std::string("Spr :: Cannot find File : ") + path);
        return false;
    }
    return Decode(file.GetBuffer(), file.GetLength(), path);
}

bool CSprRes::Decode(const uint8_t* bytes, size_t size, const char* path) {
    Reset();  // the resource manager retries a failed load on the same object
    ByteReader header(bytes, size);
    const uint16_t magic = header.U16();
    uint16_t version = header.U16();
    const uint16_t count = header.U16();
    if (!header.Ok()) return false;
    if (magic != kMagic) {
        ShowErrorBox("Illegal File Format");
        ShowErrorBox(path);
        return false;
    }
    if (version > kEncoded) {
        ShowErrorBox("Unsupported Version. Content may be corrupted");
        return false;
    }
    if (version < kOldest) version = kOldest;
    m_count = count;
    // The palette is the last 1024 bytes whatever lies before them; the images are read from the
    // header on and need only stay inside the file.
    if (version >= kWithPalette) {
        if (size < kSpritePaletteBytes) return false;
        ConvertPalette(m_pal, bytes + size - kSpritePaletteBytes);
    }
    ByteReader in(bytes, size);
    in.Take(6);
    const uint16_t rgbaCount = version >= kWithRgba ? in.U16() : 0;
    const Halving halving{SpriteHalveWidth != 0, SpriteHalveHeight != 0};
    for (int i = 0; i < count; ++i) {
        auto image = std::make_unique<SprImage>();
        if (!ReadPaletteImage(in, version, halving, *image)) return Reset(), false;
        m_sprites[kPaletteImages].push_back(std::move(image));
    }
    for (int i = 0; i < rgbaCount; ++i) {
        auto image = std::make_unique<SprImage>();
        if (!ReadRgbaImage(in, halving, *image)) return Reset(), false;
        m_sprites[kRgbaImages].push_back(std::move(image));
    }
    return true;
}

void CSprRes::Reset() {
    m_sprites[kPaletteImages].clear();
    m_sprites[kRgbaImages].clear();
}

const SprImage* CSprRes::GetImage(int type, int index) const {
    if (type < 0 || type > 1 || index < 0 || size_t(index) >= m_sprites[type].size()) return nullptr;
    return m_sprites[type][size_t(index)].get();
}

std::vector<uint8_t> CSprRes::EncodeZeroRuns(const uint8_t* pixels, int width, int height) {
    const size_t count = size_t(width) * size_t(height);
    // A lone 0 takes two bytes, so twice the pixels always suffice; the answer is cut to size.
    thread_local std::vector<uint8_t> scratch;
    if (scratch.size() < 2 * count) scratch.resize(2 * count);
    uint8_t* out = scratch.data();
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
    return std::vector<uint8_t>(scratch.data(), out);
}

std::vector<uint8_t> CSprRes::DecodeZeroRuns(std::span<const uint8_t> encoded, int width, int height) {
    const size_t count = size_t(width) * size_t(height);
    std::vector<uint8_t> out(count);  // zero-filled, so transparent runs are only skipped
    const uint8_t* p = encoded.data();
    const uint8_t* end = p + encoded.size();
    size_t at = 0;
    while (p < end && at < count) {
        const size_t rest = count - at, left = size_t(end - p);
        const size_t span = ScanNonZero<true>(p, rest < left ? rest : left, out.data() + at);
        p += span;
        at += span;
        if (p == end || at == count) break;
        if (p + 1 == end) break;                  // a 0 without its count
        const size_t run = p[1] != 0 ? p[1] : 1;  // a count of 0 stands for one pixel
        at += run < count - at ? run : count - at;
        p += 2;
    }
    return out;
}

bool CSprRes::ZeroRunsCover(std::span<const uint8_t> encoded, size_t pixelCount) {
    const uint8_t* p = encoded.data();
    const uint8_t* end = p + encoded.size();
    size_t covered = 0;
    while (p < end) {
        const size_t span = ScanNonZero<false>(p, size_t(end - p), nullptr);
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

std::vector<uint8_t> CSprRes::ShrinkImage(const uint8_t* pixels, int width, int height, bool halveWidth,
                                          bool halveHeight) {
    return Shrink(pixels, width, height, Halving{halveWidth, halveHeight});
}
