// Texture pages: buckets by image size, cells reused after a quarter of the purge age, pages
// dropped after the whole age, spare page textures recycled through the keep list.
#include "render/texture_pages.h"

#include <algorithm>

#include "core/service_settings.h"
#include "render/texture.h"
#include "res/res_clock.h"

namespace {

constexpr int kKeepSide = 256;
constexpr uint32_t kCellIdleMs = kResourceExpiryMs / 4;
// This service's pages show a seam at the far edges of large images unless they are pulled in.
constexpr int kServiceInsetEdges = 10;
constexpr float kEdgeInset = 0.005f;

// The bucket's cell side; a side beyond the biggest cell gets a cell as large as its page, so that
// the image fits the cell it is uploaded into.
int CellSide(int side) {
    const int cell = 32 << CTexturePages::ClassOf(side);
    return side > cell ? CTexturePages::PageSide(side) : cell;
}

// Wrapping tick arithmetic, as the resource ages count.
bool IdleFor(uint32_t lastUse, uint32_t now, uint32_t age) { return now - lastUse > age; }

}  // namespace

// Every cell filled since the page was made (a forgotten one too) idle for the whole age, as its
// latest use is.
bool CTexturePages::IsIdle(const Page& page, uint32_t now) {
    return std::ranges::all_of(page.cells, [now](const Cell& cell) {
        return cell.clear || IdleFor(cell.lastUse, now, kResourceExpiryMs);
    });
}

int CTexturePages::PageSide(int side) { return side <= kKeepSide ? kKeepSide : (side / 256 + 1) * 256; }

CTexturePages::~CTexturePages() {
    ReleaseAll();
    for (CTexture* texture : m_keep) {
        texture->Release();
        delete texture;
    }
}

void CTexturePages::CreateKeepTextures(int count) {
    for (int i = 0; i < count; ++i) {
        auto* texture = new CTexture(kKeepSide, kKeepSide, 0);
        texture->AddRef();
        m_keep.push_back(texture);
    }
}

CTexture* CTexturePages::Add(const PagedImage& image, const uint32_t* palette, PageCoords& out) {
    // Finds later in the frame stamp no earlier than the cells this one judged idle.
    const uint32_t now = m_frameTime = ResNowMs();
    const int bucket = BucketOf(image.width, image.height);
    std::vector<Page>& pages = m_buckets[bucket];
    for (size_t p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        if (page.cellWidth < image.width || page.cellHeight < image.height) continue;
        for (size_t c = 0; c < page.cells.size(); ++c)
            if (!page.cells[c].image || IdleFor(page.cells[c].lastUse, now, kCellIdleMs))
                return Fill(bucket, {p, c}, image, palette, now, out);
    }
    pages.push_back(NewPage(image));
    return Fill(bucket, {pages.size() - 1, 0}, image, palette, now, out);
}

void CTexturePages::Reindex(const CellKey& key) {
    const std::vector<Page>& pages = m_buckets[key.bucket];
    for (size_t p = 0; p < pages.size(); ++p) {
        for (size_t c = 0; c < pages[p].cells.size(); ++c) {
            const Cell& cell = pages[p].cells[c];
            if (cell.image != key.image || cell.palette != key.palette) continue;
            m_cellOf.Set(key, EntryOf(key.bucket, {p, c}));
            return;
        }
    }
    m_cellOf.Erase(key);
}

void CTexturePages::ReindexAll() {
    m_cellOf.Clear();
    for (int bucket = 0; bucket < kBucketCount; ++bucket) {
        const std::vector<Page>& pages = m_buckets[bucket];
        for (size_t p = 0; p < pages.size(); ++p)
            for (size_t c = 0; c < pages[p].cells.size(); ++c)
                if (const Cell& cell = pages[p].cells[c]; cell.image)
                    m_cellOf.TryEmplace({cell.image, cell.palette, bucket}, EntryOf(bucket, {p, c}));
    }
}

CTexturePages::Page CTexturePages::NewPage(const PagedImage& image) {
    const int pageWidth = PageSide(image.width), pageHeight = PageSide(image.height);
    Page page;
    if (pageWidth > kKeepSide || pageHeight > kKeepSide) {
        page.texture = new CTexture(uint32_t(pageWidth), uint32_t(pageHeight), 0);
    } else if (!m_keep.empty()) {
        page.texture = m_keep.back();
        m_keep.pop_back();
    } else {
        page.texture = new CTexture(kKeepSide, kKeepSide, 0);
    }
    page.texture->Clear(nullptr, 0);
    page.cellWidth = CellSide(image.width), page.cellHeight = CellSide(image.height);
    page.columns = pageWidth / page.cellWidth, page.rows = pageHeight / page.cellHeight;
    for (int i = 0; i < page.rows; ++i) {
        for (int j = 0; j < page.columns; ++j) {
            Cell& cell = page.cells.emplace_back();
            cell.x = j * page.cellWidth, cell.y = i * page.cellHeight;
        }
    }
    return page;
}

CTexture* CTexturePages::Fill(int bucket, CellPlace place, const PagedImage& image, const uint32_t* palette,
                              uint32_t now, PageCoords& out) {
    Page& page = m_buckets[bucket][place.page];
    Cell& cell = page.cells[place.cell];
    const CellKey previous{cell.image, cell.palette, bucket};
    cell.image = image.key, cell.palette = palette;
    // The image this idle cell held may live on in a later cell of the same key.
    if (const CellEntry* held = m_cellOf.Find(previous); previous.image && held && held->place == place)
        Reindex(previous);
    const CellEntry here = EntryOf(bucket, place);
    const auto [entry, added] = m_cellOf.TryEmplace({image.key, palette, bucket}, here);
    if (!added && place < entry->place) *entry = here;
    // The texture's own size: a page bigger than 256 may have been raised to a legal texture size.
    const float w = float(page.texture->Width()), h = float(page.texture->Height());
    cell.coords = {float(cell.x) / w, float(cell.y) / h, float(cell.x + image.width) / w,
                   float(cell.y + image.height) / h};
    if (g_serviceSettings.serviceType == kServiceInsetEdges) {
        if (image.width > 64) cell.coords.right -= kEdgeInset;
        if (image.height > 64) cell.coords.bottom -= kEdgeInset;
    }
    // A cell still clear is transparent around the image already: only the image is written.
    const int width = cell.clear ? image.width : page.cellWidth,
              height = cell.clear ? image.height : page.cellHeight;
    cell.clear = false;
    page.texture->UploadSprite(cell.x, cell.y, width, height, image.width, image.height, image.data, palette);
    cell.lastUse = now;
    out = cell.coords;
    return page.texture;
}

void CTexturePages::Drop(Page& page) {
    if (page.texture->RefCount() > 0)
        m_keep.push_back(page.texture);
    else
        delete page.texture;
    page.texture = nullptr;
}

void CTexturePages::Forget(const void* image) {
    for (int bucket = 0; bucket < kBucketCount; ++bucket) {
        for (Page& page : m_buckets[bucket]) {
            for (Cell& cell : page.cells) {
                if (cell.image != image) continue;
                m_cellOf.Erase({image, cell.palette, bucket});
                cell.image = nullptr;
            }
        }
    }
}

void CTexturePages::Purge() {
    const uint32_t now = ResNowMs();
    size_t dropped = 0;
    for (std::vector<Page>& bucket : m_buckets) {
        dropped += std::erase_if(bucket, [&](Page& page) {
            if (!IsIdle(page, now)) return false;
            Drop(page);
            return true;
        });
    }
    // Pages after a dropped one have moved up.
    if (dropped) ReindexAll();
}

void CTexturePages::ReleaseAll() {
    for (std::vector<Page>& bucket : m_buckets) {
        for (Page& page : bucket) Drop(page);
        bucket.clear();
    }
    m_cellOf.Clear();
}
