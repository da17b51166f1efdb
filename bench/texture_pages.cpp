// Texture pages in a frame of sprite drawing: 400 images found in their pages, and images added
// into idle cells; each next to a textbook loop doing the same work (a hash map lookup by image and
// palette that stamps the cell's last use and answers its page's texture, as the pages must for their
// idle cells, their purges (a page is idle when its cells are) and the drawing, the resource clock
// read once a frame: a
// millisecond stamp needs no finer reading, and the clock's read is what a find costs else; palette
// texels written into a 16-bit page in memory, cells taken shelf by shelf, each page cleared to
// transparent when started, as a new page must be). The pages take new pages from the spare textures
// the scene renderer keeps, as in play. Neither side of the adding pair uploads: a page's pixels go to
// GL when the page is first drawn, not when a cell is written.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "render/texture_pages.h"
#include "res/res_clock.h"
#include "support/offscreen_display.h"

namespace {

constexpr int kImages = 400;
// The spare page textures the scene renderer keeps: in play a new page takes one of them.
constexpr int kSparePages = 50;
const uint32_t kPalette[256] = {0, 0x801F};

struct Frame {
    std::vector<std::vector<uint8_t>> data;
    std::vector<PagedImage> images;
    bool ok = false;
};

Frame& TheFrame() {
    static Frame frame = [] {
        Frame f;
        if (!OpenOffscreenDisplay(320, 240)) return f;
        f.data.reserve(kImages);
        for (int i = 0; i < kImages; ++i) {
            const int width = 16 + i % 5 * 20, height = 24 + i % 3 * 30;  // sprite-like sizes over 9 buckets
            const auto& data = f.data.emplace_back(size_t(width * height), 1);
            f.images.push_back({&data, width, height, data});
        }
        f.ok = true;
        return f;
    }();
    return frame;
}

void FindInPages(benchmark::State& state) {
    Frame& f = TheFrame();
    if (!f.ok) return state.SkipWithError("no display device");
    CTexturePages pages;
    PageCoords uv;
    for (const PagedImage& image : f.images) pages.Add(image, kPalette, uv);
    for (auto _ : state) {
        pages.SetFrameTime(ResNowMs());  // as the scene renderer does once a frame
        for (const PagedImage& image : f.images) benchmark::DoNotOptimize(pages.Find(image, kPalette, uv));
    }
    state.SetItemsProcessed(state.iterations() * kImages);
}
BENCHMARK(FindInPages);

void AddIntoPages(benchmark::State& state) {
    Frame& f = TheFrame();
    if (!f.ok) return state.SkipWithError("no display device");
    CTexturePages pages;
    pages.CreateKeepTextures(kSparePages);
    PageCoords uv;
    for (auto _ : state) {
        for (const PagedImage& image : f.images) benchmark::DoNotOptimize(pages.Add(image, kPalette, uv));
        pages.ReleaseAll();
    }
    state.SetItemsProcessed(state.iterations() * kImages);
}
BENCHMARK(AddIntoPages);

void TextbookFind(benchmark::State& state) {
    Frame& f = TheFrame();
    struct Page {
        const void* texture = nullptr;
    };
    struct Cell {
        PageCoords coords;
        uint32_t lastUse = 0;
        size_t page = 0;
    };
    using Key = std::pair<const void*, const uint32_t*>;  // image, palette
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<const void*>{}(key.first) * 31 + std::hash<const void*>{}(key.second);
        }
    };
    std::vector<Page> pages(kImages / 32 + 1);
    std::unordered_map<Key, Cell, KeyHash> cells;
    for (size_t i = 0; i < f.images.size(); ++i) {
        pages[i / 32].texture = &pages[i / 32];
        cells[{f.images[i].key, kPalette}] = {{0, 0, 1, 1}, 0, i / 32};
    }
    PageCoords uv;
    for (auto _ : state) {
        const uint32_t now = ResNowMs();
        for (const PagedImage& image : f.images) {
            const auto found = cells.find({image.key, kPalette});
            const Page& page = pages[found->second.page];
            found->second.lastUse = now;
            uv = found->second.coords;
            benchmark::DoNotOptimize(uv);
            benchmark::DoNotOptimize(page.texture);
        }
    }
    state.SetItemsProcessed(state.iterations() * kImages);
}
BENCHMARK(TextbookFind);

void TextbookAdd(benchmark::State& state) {
    Frame& f = TheFrame();
    constexpr int kSide = 256;
    std::vector<uint16_t> page(kSide * kSide);
    for (auto _ : state) {
        int x = 0, y = 0, shelf = 0;
        std::fill(page.begin(), page.end(), uint16_t(0));
        for (const PagedImage& image : f.images) {
            if (x + image.width > kSide) x = 0, y += shelf, shelf = 0;
            if (y + image.height > kSide) {
                x = y = shelf = 0;
                std::fill(page.begin(), page.end(), uint16_t(0));
            }
            for (int row = 0; row < image.height; ++row) {
                const uint8_t* indices = image.data.data() + size_t(row) * size_t(image.width);
                uint16_t* texels = page.data() + size_t(y + row) * kSide + size_t(x);
                for (int column = 0; column < image.width; ++column)
                    texels[column] = uint16_t(kPalette[indices[column]]);
            }
            x += image.width, shelf = std::max(shelf, image.height);
            benchmark::DoNotOptimize(page.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kImages);
}
BENCHMARK(TextbookAdd);

}  // namespace
