// Sprite decoding: a large generated sprite set (palette images plain and zero-run encoded, RGBA
// images) read by the sprite reader (each version apart), expanded into index bytes, or into the
// 16-bit texels of a page as the renderer uploads them. The pairs: the expansions against a textbook
// decoder (one byte at a time, a run of zeros written out) taking the same streams into the same
// output; beside them, an in-cache copy of every image's output as the floor no decoder goes under.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "res/sprite_res.h"
#include "res/zero_runs.h"
#include "support/textbook_zero_runs.h"
#include "writers/sprite_writer.h"

namespace {

constexpr int kFiles = 120, kPaletteImages = 24, kRgbaImages = 4;

// A figure on a transparent background, as actor frames are: per row a margin, the body (split by a
// gap in some rows, as between legs or arms) and a margin.
SpriteIndexedImage Figure(std::mt19937& rng) {
    const uint16_t width = uint16_t(48 + rng() % 64), height = uint16_t(64 + rng() % 64);
    SpriteIndexedImage image{width, height, std::vector<uint8_t>(size_t(width) * height)};
    for (int y = 0; y < height; ++y) {
        const int left = int(rng() % (width / 3)), right = width - int(rng() % (width / 3));
        const int gap = rng() % 3 ? -1 : (left + right) / 2;
        for (int x = left; x < right; ++x)
            if (x < gap - 2 || x > gap + 2)
                image.pixels[size_t(y) * width + size_t(x)] = uint8_t(1 + rng() % 255);
    }
    return image;
}

SpriteRgbaImage Glow(std::mt19937& rng) {
    const uint16_t side = uint16_t(32 + rng() % 64);
    SpriteRgbaImage image{side, side, std::vector<uint32_t>(size_t(side) * side)};
    for (uint32_t& p : image.pixels) p = rng();
    return image;
}

struct SpriteSet {
    std::vector<std::string> files;
    std::vector<size_t> imageBytes;  // what each image decodes to: 1 byte per palette pixel, 4 per RGBA pixel
    std::vector<size_t> texelBytes;  // the same with 2 bytes per palette texel
    std::vector<size_t> fileOutputBytes;  // the image bytes of each file
    size_t outputBytes = 0, outputTexelBytes = 0;
};

const SpriteSet& GetSet() {
    static const SpriteSet set = [] {
        SpriteSet s;
        std::mt19937 rng(11);
        for (int f = 0; f < kFiles; ++f) {
            SpriteFile file;
            file.version = f % 2 ? 0x201 : 0x200;
            file.palette = SamplePalette();
            for (int i = 0; i < kPaletteImages; ++i) {
                file.indexed.push_back(Figure(rng));
                s.imageBytes.push_back(file.indexed.back().pixels.size());
                s.texelBytes.push_back(file.indexed.back().pixels.size() * 2);
            }
            for (int i = 0; i < kRgbaImages; ++i) {
                file.rgba.push_back(Glow(rng));
                s.imageBytes.push_back(file.rgba.back().pixels.size() * 4);
                s.texelBytes.push_back(file.rgba.back().pixels.size() * 4);
            }
            s.files.push_back(WriteSprite(file));
            size_t fileBytes = 0;
            for (size_t i = s.imageBytes.size() - kPaletteImages - kRgbaImages; i < s.imageBytes.size(); ++i)
                fileBytes += s.imageBytes[i];
            s.fileOutputBytes.push_back(fileBytes);
        }
        for (size_t bytes : s.imageBytes) s.outputBytes += bytes;
        for (size_t bytes : s.texelBytes) s.outputTexelBytes += bytes;
        return s;
    }();
    return set;
}

constexpr size_t kPageSide = 256;

// The palette images of every file, read once, for the expansions alone.
struct ReadSprites {
    std::vector<CSprRes> sprites;
    explicit ReadSprites(const SpriteSet& set) : sprites(set.files.size()) {
        for (size_t f = 0; f < set.files.size(); ++f)
            sprites[f].Decode(reinterpret_cast<const uint8_t*>(set.files[f].data()), set.files[f].size(),
                              "bench.spr");
    }
};

// Reading the files alone, by version: 0x200 keeps its plain palette images by encoding them,
// 0x201 checks and copies its encoded ones; both turn their RGBA images.
void BM_SpriteRead(benchmark::State& state) {
    const SpriteSet& set = GetSet();
    const size_t parity = size_t(state.range(0));
    size_t bytes = 0;
    for (size_t f = parity; f < set.files.size(); f += 2) bytes += set.fileOutputBytes[f];
    for (auto _ : state) {
        for (size_t f = parity; f < set.files.size(); f += 2) {
            CSprRes spr;
            spr.Decode(reinterpret_cast<const uint8_t*>(set.files[f].data()), set.files[f].size(),
                       "bench.spr");
            benchmark::DoNotOptimize(spr.m_sprites[CSprRes::kRgbaImages].data());
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.SetLabel(parity ? "0x201 check-copied" : "0x200 re-encoded");
}
BENCHMARK(BM_SpriteRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The pair: expanding the palette images of files already read into index bytes, a fresh image each.
void BM_SpriteExpand(benchmark::State& state) {
    const SpriteSet& set = GetSet();
    const ReadSprites read(set);
    for (auto _ : state) {
        for (const CSprRes& spr : read.sprites) {
            for (const auto& image : spr.m_sprites[CSprRes::kPaletteImages]) {
                const std::vector<uint8_t> pixels =
                    CSprRes::DecodeZeroRuns(image->data, image->width, image->height);
                benchmark::DoNotOptimize(pixels.data());
            }
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(set.outputBytes));
}
BENCHMARK(BM_SpriteExpand)->Unit(benchmark::kMillisecond);

// Both: what loading a sprite set and expanding it costs.
void BM_SpriteDecode(benchmark::State& state) {
    const SpriteSet& set = GetSet();
    for (auto _ : state) {
        for (const std::string& bytes : set.files) {
            CSprRes spr;
            spr.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "bench.spr");
            for (const auto& image : spr.m_sprites[CSprRes::kPaletteImages]) {
                const std::vector<uint8_t> pixels =
                    CSprRes::DecodeZeroRuns(image->data, image->width, image->height);
                benchmark::DoNotOptimize(pixels.data());
            }
            benchmark::DoNotOptimize(spr.m_sprites[CSprRes::kRgbaImages].data());
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(set.outputBytes));
}
BENCHMARK(BM_SpriteDecode)->Unit(benchmark::kMillisecond);

// The renderer's road: each palette image expanded into a 256 x 256 page of 16-bit texels.
void BM_SpriteDecodeIntoPage(benchmark::State& state) {
    const SpriteSet& set = GetSet();
    std::vector<uint16_t> page(kPageSide * kPageSide);
    for (auto _ : state) {
        for (const std::string& bytes : set.files) {
            CSprRes spr;
            spr.Decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), "bench.spr");
            for (const auto& image : spr.m_sprites[CSprRes::kPaletteImages]) {
                ExpandZeroRunsToTexels(image->data, image->width, image->height, spr.m_pal, page.data(),
                                       kPageSide);
                benchmark::DoNotOptimize(page.data());
                benchmark::ClobberMemory();
            }
            benchmark::DoNotOptimize(spr.m_sprites[CSprRes::kRgbaImages].data());
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(set.outputTexelBytes));
}
BENCHMARK(BM_SpriteDecodeIntoPage)->Unit(benchmark::kMillisecond);

// The pair: index bytes of every palette image, a fresh zeroed image each.
void BM_TextbookExpand(benchmark::State& state) {
    const SpriteSet& set = GetSet();
    const ReadSprites read(set);
    for (auto _ : state) {
        for (const CSprRes& spr : read.sprites) {
            for (const auto& image : spr.m_sprites[CSprRes::kPaletteImages]) {
                std::vector<uint8_t> pixels(size_t(image->width) * size_t(image->height));
                TextbookZeroRuns(image->data, pixels.size(), [&](size_t at, uint8_t b) { pixels[at] = b; });
                benchmark::DoNotOptimize(pixels.data());
            }
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(set.outputBytes));
}
BENCHMARK(BM_TextbookExpand)->Unit(benchmark::kMillisecond);

// The pair: every palette image of files already read expanded into a 256 x 256 page of 16-bit
// texels, the game's expansion against the textbook decoder with a palette lookup per pixel, writing
// through a row cursor.
template <typename Expand>
void ExpandEachIntoPage(benchmark::State& state, Expand expand) {
    const SpriteSet& set = GetSet();
    const ReadSprites read(set);
    std::vector<uint16_t> page(kPageSide * kPageSide);
    for (auto _ : state)
        for (const CSprRes& spr : read.sprites)
            for (const auto& image : spr.m_sprites[CSprRes::kPaletteImages]) {
                expand(spr, *image, page.data());
                benchmark::DoNotOptimize(page.data());
                benchmark::ClobberMemory();
            }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(set.outputTexelBytes));
}

void BM_SpriteExpandIntoPage(benchmark::State& state) {
    ExpandEachIntoPage(state, [](const CSprRes& spr, const auto& image, uint16_t* page) {
        ExpandZeroRunsToTexels(image.data, image.width, image.height, spr.m_pal, page, kPageSide);
    });
}
BENCHMARK(BM_SpriteExpandIntoPage)->Unit(benchmark::kMillisecond);

void BM_TextbookExpandIntoPage(benchmark::State& state) {
    ExpandEachIntoPage(state, [](const CSprRes& spr, const auto& image, uint16_t* page) {
        // A cursor over the page's rows, no divide per pixel.
        const size_t width = image.width;
        uint16_t* row = page;
        size_t column = 0;
        TextbookZeroRuns(image.data, width * image.height, [&](size_t, uint8_t b) {
            row[column] = b ? uint16_t(spr.m_pal[b]) : 0;
            if (++column == width) {
                column = 0;
                row += kPageSide;
            }
        });
    });
}
BENCHMARK(BM_TextbookExpandIntoPage)->Unit(benchmark::kMillisecond);

// The floor: per image, a copy of its decoded size between two buffers that stay in cache.
void CopyEachInCache(benchmark::State& state, const std::vector<size_t>& sizes, size_t total) {
    size_t largest = 0;
    for (size_t bytes : sizes) largest = std::max(largest, bytes);
    std::vector<uint8_t> source(largest, 7), target(largest);
    for (auto _ : state) {
        for (size_t bytes : sizes) {
            std::memcpy(target.data(), source.data(), bytes);
            benchmark::DoNotOptimize(target.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(total));
}

void BM_CopyEachImageInCache(benchmark::State& state) {
    CopyEachInCache(state, GetSet().imageBytes, GetSet().outputBytes);
}
BENCHMARK(BM_CopyEachImageInCache)->Unit(benchmark::kMillisecond);

void BM_CopyEachTexelImageInCache(benchmark::State& state) {
    CopyEachInCache(state, GetSet().texelBytes, GetSet().outputTexelBytes);
}
BENCHMARK(BM_CopyEachTexelImageInCache)->Unit(benchmark::kMillisecond);

}  // namespace
