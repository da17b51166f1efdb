// Texture pages: buckets by image size, cells reused after a quarter of the purge age, pages
// dropped after the whole age, spare page textures recycled through the keep list.
#include "render/texture_pages.h"

#include "core/service_settings.h"
#include "render/texture.h"
#include "res/res_clock.h"

namespace {

constexpr int kKeepSide = 256;
constexpr uint32_t kCellIdleMs = kResourceExpiryMs / 4;
// This service's pages show a seam at the far edges of large images unless they are pulled in.
constexpr int kServiceInsetEdges = 10;
constexpr float kEdgeInset = 0.005f;

int ClassOf(int side) { return side <= 32 ? 0 : side <= 64 ? 1 : side <= 128 ? 2 : side <= 256 ? 3 : 4; }

// The bucket's cell side; a side beyond the biggest cell gets a cell as large as its page, so that
// the image fits the cell it is uploaded into.
int CellSide(int side) {
    const int cell = 32 << ClassOf(side);
    return side > cell ? CTexturePages::PageSide(side) : cell;
}

// Wrapping tick arithmetic, as the resource ages count.
bool IdleFor(uint32_t lastUse, uint32_t now, uint32_t age) { return now - lastUse > age; }

}  // namespace

int CTexturePages::BucketOf(int width, int height) { return 5 * ClassOf(width) + ClassOf(height); }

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

CTexture* CTexturePages::Find(const PagedImage& image, const uint32_t* palette, PageCoords& out) {
    for (Page& page : m_buckets[BucketOf(image.width, image.height)]) {
        for (Cell& cell : page.cells) {
            if (cell.image != image.key || cell.palette != palette) continue;
            cell.lastUse = page.lastUse = ResNowMs();
            out = cell.coords;
            return page.texture;
        }
    }
    return nullptr;
}

CTexture* CTexturePages::Add(const PagedImage& image, const uint32_t* palette, PageCoords& out) {
    const uint32_t now = ResNowMs();
    std::vector<Page>& bucket = m_buckets[BucketOf(image.width, image.height)];
    for (Page& page : bucket) {
        if (page.cellWidth < image.width || page.cellHeight < image.height) continue;
        for (Cell& cell : page.cells)
            if (!cell.image || IdleFor(cell.lastUse, now, kCellIdleMs))
                return Fill(page, cell, image, palette, out);
    }
    bucket.push_back(NewPage(image));
    return Fill(bucket.back(), bucket.back().cells.front(), image, palette, out);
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

CTexture* CTexturePages::Fill(Page& page, Cell& cell, const PagedImage& image, const uint32_t* palette,
                              PageCoords& out) {
    cell.image = image.key, cell.palette = palette;
    // The texture's own size: a page bigger than 256 may have been raised to a legal texture size.
    const float w = float(page.texture->Width()), h = float(page.texture->Height());
    cell.coords = {float(cell.x) / w, float(cell.y) / h, float(cell.x + image.width) / w,
                   float(cell.y + image.height) / h};
    if (g_serviceSettings.serviceType == kServiceInsetEdges) {
        if (image.width > 64) cell.coords.right -= kEdgeInset;
        if (image.height > 64) cell.coords.bottom -= kEdgeInset;
    }
    page.texture->UploadSprite(cell.x, cell.y, page.cellWidth, page.cellHeight, image.width, image.height,
                               image.data, palette);
    cell.lastUse = page.lastUse = ResNowMs();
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
    for (std::vector<Page>& bucket : m_buckets)
        for (Page& page : bucket)
            for (Cell& cell : page.cells)
                if (cell.image == image) cell.image = nullptr;
}

void CTexturePages::Purge() {
    const uint32_t now = ResNowMs();
    for (std::vector<Page>& bucket : m_buckets) {
        std::erase_if(bucket, [&](Page& page) {
            if (!IdleFor(page.lastUse, now, kResourceExpiryMs)) return false;
            Drop(page);
            return true;
        });
    }
}

void CTexturePages::ReleaseAll() {
    for (std::vector<Page>& bucket : m_buckets) {
        for (Page& page : bucket) Drop(page);
        bucket.clear();
    }
}
