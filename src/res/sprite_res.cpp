// The sprite reader: headers, palette images kept zero-run encoded, RGBA images, halving at load.
#include "res/sprite_res.h"

#include <cstring>
#include <string>

#include "core/byte_reader.h"
#include "core/error_box.h"
#include "core/file.h"
#include "res/palette_res.h"
#include "res/res_hooks.h"
#include "res/sprite_detail.h"
#include "res/zero_runs.h"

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

std::vector<uint8_t> Shrink(const uint8_t* pixels, int width, int height, Halving h) {
    const int step = h.width ? 2 : 1, rowStep = h.height ? 2 : 1;
    const int outWidth = width / step, outHeight = height / rowStep;
    std::vector<uint8_t> out(size_t(outWidth) * size_t(outHeight));
    for (int y = 0; y < outHeight; ++y) {
        const uint8_t* row = pixels + size_t(y) * size_t(rowStep) * size_t(width);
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

// Keeps every second column and/or row of the plain indices, encoded.
void KeepHalved(const uint8_t* plain, int width, int height, Halving halving, SprImage& image) {
    const std::vector<uint8_t> small = Shrink(plain, width, height, halving);
    image.data =
        CSprRes::EncodeZeroRuns(small.data(), width / (halving.width + 1), height / (halving.height + 1));
    HalveRecord(image, halving);
}

// Encoded images are checked before they are copied, or while they are expanded.
bool ReadPaletteImage(ByteReader& in, uint16_t version, Halving halving, SprImage& image) {
    if (!ReadSize(in, image)) return false;
    const int width = image.width, height = image.height;
    const size_t pixelCount = size_t(width) * size_t(height);
    if (version < kEncoded) {
        const uint8_t* plain = in.Take(pixelCount);
        if (!plain) return false;
        if (halving.Any())
            KeepHalved(plain, width, height, halving, image);
        else
            image.data = CSprRes::EncodeZeroRuns(plain, width, height);
        return true;
    }
    const uint16_t length = in.U16();
    const uint8_t* bytes = in.Take(length);
    if (!bytes) return false;
    const std::span<const uint8_t> encoded{bytes, length};
    if (!halving.Any()) {
        if (!ZeroRunsCoverCount(encoded, pixelCount)) return false;
        image.data.assign(bytes, bytes + length);
        return true;
    }
    std::vector<uint8_t> plain(pixelCount);
    if (!ExpandZeroRuns(encoded, plain.data(), pixelCount)) return false;
    KeepHalved(plain.data(), width, height, halving, image);
    return true;
}

// The file keeps alpha, blue, green, red per pixel and its rows bottom up. Only the pixels kept are
// turned, straight into their place.
bool ReadRgbaImage(ByteReader& in, Halving halving, SprImage& image) {
    if (!ReadSize(in, image)) return false;
    const size_t width = size_t(image.width), height = size_t(image.height);
    const uint8_t* bytes = in.Take(width * height * 4);
    if (!bytes) return false;
    const size_t step = halving.width ? 2 : 1, rowStep = halving.height ? 2 : 1;
    const size_t outWidth = width / step, outHeight = height / rowStep;
    image.pixels.resize(outWidth * outHeight);
    auto turn = [](const uint8_t* source) {
        uint32_t v;
        std::memcpy(&v, source, 4);
        return v >> 8 | v << 24;  // a, b, g, r bytes -> 0xAARRGGBB
    };
    // The file's rows in their order, so that its bytes are read front to back.
    for (size_t y = outHeight; y-- > 0;) {
        const uint8_t* source = bytes + (height - 1 - y * rowStep) * width * 4;
        uint32_t* target = image.pixels.data() + y * outWidth;
        if (step == 1)
            for (size_t x = 0; x < outWidth; ++x) target[x] = turn(source + x * 4);
        else
            for (size_t x = 0; x < outWidth; ++x) target[x] = turn(source + x * 8);
    }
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
    const Halving halving{g_spriteDetail.halveWidth != 0, g_spriteDetail.halveHeight != 0};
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
    if (const auto forget = GetResHooks().forgetPagedImage)
        for (const auto& images : m_sprites)
            for (const auto& image : images) forget(image.get());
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
    const size_t length = EncodeZeroRunsTo(pixels, count, scratch.data());
    return std::vector<uint8_t>(scratch.data(), scratch.data() + length);
}

std::vector<uint8_t> CSprRes::DecodeZeroRuns(std::span<const uint8_t> encoded, int width, int height) {
    std::vector<uint8_t> out(size_t(width) * size_t(height));
    ExpandZeroRuns(encoded, out.data(), out.size());
    return out;
}

bool CSprRes::ZeroRunsCover(std::span<const uint8_t> encoded, size_t pixelCount) {
    return ZeroRunsCoverCount(encoded, pixelCount);
}

std::vector<uint8_t> CSprRes::ShrinkImage(const uint8_t* pixels, int width, int height, bool halveWidth,
                                          bool halveHeight) {
    return Shrink(pixels, width, height, Halving{halveWidth, halveHeight});
}
