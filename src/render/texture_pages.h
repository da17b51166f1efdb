// Texture pages: small palette images packed into the cells of shared page textures, keyed by
// image and palette. Idle cells are reused in place, idle pages dropped, and spare page
// textures kept for the next page.
//
// The scene renderer holds one CTexturePages and answers its paged-texture operations from it:
//     CTexture* page = pages.Find(image, palette, uv);
//     if (!page) page = pages.Add(image, palette, uv);
#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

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
    // The page holding the image in that palette, or null.
    CTexture* Find(const PagedImage& image, const uint32_t* palette, PageCoords& out);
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
    static int BucketOf(int width, int height);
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
    struct Page {
        CTexture* texture = nullptr;
        int columns = 0, rows = 0;
        int cellWidth = 0, cellHeight = 0;
        std::vector<Cell> cells;
        uint32_t lastUse = 0;
    };

    // An image in a palette within one bucket, and where its first cell lies in the bucket's order.
    struct CellKey {
        const void* image = nullptr;
        const uint32_t* palette = nullptr;
        int bucket = 0;
        bool operator==(const CellKey&) const = default;
    };
    struct CellKeyHash {
        size_t operator()(const CellKey& key) const noexcept;
    };
    struct CellPlace {
        size_t page = 0, cell = 0;
        auto operator<=>(const CellPlace&) const = default;
    };

    Page NewPage(const PagedImage& image);
    CTexture* Fill(int bucket, CellPlace place, const PagedImage& image, const uint32_t* palette,
                   uint32_t now, PageCoords& out);
    // Back to the keep list while referenced, else destroyed.
    void Drop(Page& page);
    // Points the key at its first cell in the bucket again, or drops it when no cell holds it.
    void Reindex(const CellKey& key);
    void ReindexAll();

    std::vector<Page> m_buckets[kBucketCount];
    std::vector<CTexture*> m_keep;
    // Every held image's first cell, so a frame's lookups need not walk the cells.
    std::unordered_map<CellKey, CellPlace, CellKeyHash> m_cellOf;
};
