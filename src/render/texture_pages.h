// Texture pages: small palette images packed into the cells of shared page textures, keyed by
// image and palette. Idle cells are reused in place, idle pages dropped, and spare page
// textures kept for the next page.
//
// The scene renderer holds one CTexturePages and answers its paged-texture operations from it:
//     CTexture* page = pages.Find(image, palette, uv);
//     if (!page) page = pages.Add(image, palette, uv);
#pragma once
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "render/page_cell_index.h"
#include "res/res_clock.h"

class CTexture;

// A palette image as the pages see it: its identity (with the palette, the key of its cell), its
// size and its indices in the zero-run encoding.
struct PagedImage {
    const void* key = nullptr;
    int width = 0, height = 0;
    std::span<const uint8_t> data;
};

// The texture coordinates of an image inside its page.
struct PageCoords {
    float left = 0, top = 0, right = 0, bottom = 0;
};

class CTexturePages {
public:
    static constexpr int kBucketCount = 25;

    CTexturePages() = default;
    // Releases every page, then drops the keep list's references and destroys its textures.
    ~CTexturePages();
    CTexturePages(const CTexturePages&) = delete;
    CTexturePages& operator=(const CTexturePages&) = delete;

    // Spare 256 x 256 page textures, each holding one reference so it always comes back.
    void CreateKeepTextures(int count);
    // The use stamp of the finds until the next call: the scene renderer gives each frame one reading
    // of the clock, where a reading per find would cost as much as the find. Add reads the clock itself.
    void SetFrameTime(uint32_t now) { m_frameTime = now; }
    // The page holding the image in that palette, or null. Inline: a frame asks for every sprite.
    CTexture* Find(const PagedImage& image, const uint32_t* palette, PageCoords& out) {
        const CellEntry* found = m_cellOf.Find({image.key, palette, BucketOf(image.width, image.height)});
        if (!found) return nullptr;
        Cell& cell = *found->cell;
        cell.lastUse = m_frameTime;
        out = cell.coords;
        return found->texture;
    }
    // Uploads the image into an idle cell, or into a new page when there is none.
    CTexture* Add(const PagedImage& image, const uint32_t* palette, PageCoords& out);
    // Frees the cells of the image in every palette.
    void Forget(const void* image);
    // Drops the pages idle for longer than kResourceExpiryMs.
    void Purge();
    // Drops every page.
    void ReleaseAll();

    // 5 * width class + height class; a side's class is 0 up to 32 pixels, then 1, 2, 3 up to 64,
    // 128, 256, and 4 beyond.
    static int BucketOf(int width, int height) { return 5 * ClassOf(width) + ClassOf(height); }
    // From a table by the side's 32-pixel step: a frame's finds take sides of every class in turn,
    // which a chain of compares would mispredict.
    static int ClassOf(int side) {
        static constexpr uint8_t kClassOfStep[9] = {0, 1, 2, 2, 3, 3, 3, 3, 4};
        return kClassOfStep[std::min(unsigned(std::max(side, 1) - 1) >> 5, 8u)];
    }
    // 256 up to 256 pixels, else the next multiple of 256 above the side.
    static int PageSide(int side);

    size_t GetPageCount(int bucket) const { return m_buckets[bucket].size(); }
    size_t GetKeepCount() const { return m_keep.size(); }

private:
    struct Cell {
        const void* image = nullptr;
        const uint32_t* palette = nullptr;
        uint32_t lastUse = 0;
        PageCoords coords;
        int x = 0, y = 0;
        bool clear = true;  // nothing written since its page was cleared
    };
    // A page is in use while a cell it filled is: finds stamp the cell alone.
    struct Page {
        CTexture* texture = nullptr;
        int columns = 0, rows = 0;
        int cellWidth = 0, cellHeight = 0;
        std::vector<Cell> cells;
    };
    // The index points at cells: a bucket's pages must move, not copy, their cells when it grows.
    static_assert(std::is_nothrow_move_constructible_v<Page>);

    // An image in a palette within one bucket.
    using CellKey = PageCellKey;
    struct CellPlace {
        size_t page = 0, cell = 0;
        auto operator<=>(const CellPlace&) const = default;
    };
    // The cell itself and its page's texture too, so that a lookup goes to the cell straight: a
    // page's cells and texture stay where they are while the page lives, however the bucket's pages move.
    struct CellEntry {
        CellPlace place;
        Cell* cell = nullptr;
        CTexture* texture = nullptr;
    };

    static bool IsIdle(const Page& page, uint32_t now);
    Page NewPage(const PagedImage& image);
    CTexture* Fill(int bucket, CellPlace place, const PagedImage& image, const uint32_t* palette,
                   uint32_t now, PageCoords& out);
    // Back to the keep list while referenced, else destroyed.
    void Drop(Page& page);
    CellEntry EntryOf(int bucket, CellPlace place) {
        Page& page = m_buckets[bucket][place.page];
        return {place, &page.cells[place.cell], page.texture};
    }
    // Points the key at its first cell in the bucket again, or drops it when no cell holds it.
    void Reindex(const CellKey& key);
    void ReindexAll();

    std::vector<Page> m_buckets[kBucketCount];
    std::vector<CTexture*> m_keep;
    // Every held image's first cell, so a frame's lookups need not walk the cells.
    PageCellIndex<CellEntry> m_cellOf;
    uint32_t m_frameTime = ResNowMs();
};
