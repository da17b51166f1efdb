// Packing a ground's lightmaps into 256 x 256 pages of 32 x 32 tiles.
#include <algorithm>

#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/ground_res.h"
#include "world/ground15.h"

namespace {

// Converts the resource's lightmaps to ARGB, packs them as tiles into page textures and fills one
// slot per lightmap. BuildLightmaps walks the pages with a single pixel buffer, and PlaceTile
// writes both the pixels and the slot's coordinates, centre colour and samples. Page pointers go
// into the slots last, once the textures exist. A rebuild discards the old slots and pages, so
// pointers to them must not be kept across it.
constexpr int kPerPage = 1024, kTilesPerRow = 32, kTile = 8, kPage = 256;

// The raw block holds 64 brightness bytes followed by 64 colour triples. Texel (4, 4) has t = 36,
// so its brightness is byte 36 and its red is byte 172.
uint32_t Texel(const uint8_t raw[CGndRes::kLightmapBytes], int column, int row) {
    const int t = row * kTile + column;
    return uint32_t{raw[t]} << 24 | uint32_t{raw[64 + 3 * t]} << 16 | uint32_t{raw[64 + 3 * t + 1]} << 8 |
           raw[64 + 3 * t + 2];
}

float PageCoord(int texel) { return std::clamp(static_cast<float>(texel) / kPage, 0.0f, 1.0f); }

// Copies lightmap raw into tile (x, y) of the page and describes it in slot.
void PlaceTile(const uint8_t raw[CGndRes::kLightmapBytes], int x, int y, uint32_t* pixels,
               LightmapSlot& slot) {
    for (int r = 0; r < kTile; ++r)
        for (int c = 0; c < kTile; ++c) pixels[(kTile * y + r) * kPage + kTile * x + c] = Texel(raw, c, r);
    // A one-texel border inside the tile keeps filtering from reaching the neighbours.
    const float left = PageCoord(kTile * x + 1), right = PageCoord(kTile * x + 7);
    // Tile row 2 starts at texel 16, so its coordinates run from 17 / 256 to 23 / 256.
    const float top = PageCoord(kTile * y + 1), bottom = PageCoord(kTile * y + 7);
    const float lu[4] = {left, right, left, right}, lv[4] = {top, top, bottom, bottom};
    std::copy(lu, lu + 4, slot.lu);
    std::copy(lv, lv + 4, slot.lv);
    const uint32_t centre = Texel(raw, 4, 4);
    slot.centre[0] = static_cast<uint8_t>(centre >> 16);
    slot.centre[1] = static_cast<uint8_t>(centre >> 8);
    slot.centre[2] = static_cast<uint8_t>(centre);
    const int at[4][2] = {{1, 1}, {5, 1}, {1, 5}, {5, 5}};
    for (int s = 0; s < 4; ++s) slot.samples[s] = Texel(raw, at[s][0], at[s][1]);
}

}  // namespace

void C3dGround15::BuildLightmaps(const CGndRes& res) {
    LightmapAtlas& atlas = m_lightmaps;
    atlas.slots.clear();
    atlas.pages.clear();
    atlas.slotCount = std::max(res.m_lightmapCount, 0);
    atlas.slots.resize(static_cast<size_t>(atlas.slotCount));
    // Rounds up: 1024 lightmaps need one page, 1025 need two and none need no page.
    atlas.pageCount = (atlas.slotCount + kPerPage - 1) / kPerPage;
    std::vector<uint32_t> pixels(kPage * kPage);
    uint8_t raw[CGndRes::kLightmapBytes];
    for (int p = 0; p < atlas.pageCount; ++p) {
        // The buffer still holds the previous page, whose tiles would otherwise show in the unused
        // part of a partly filled last page.
        std::fill(pixels.begin(), pixels.end(), 0);
        for (int k = 0; k < kPerPage && p * kPerPage + k < atlas.slotCount; ++k) {
            const int n = p * kPerPage + k;
            res.GetLightmap(n, raw);
            // Tiles fill row by row: k = 35 lands at column 3 of row 1.
            PlaceTile(raw, k % kTilesPerRow, k / kTilesPerRow, pixels.data(),
                      atlas.slots[static_cast<size_t>(n)]);
        }
        atlas.pages.emplace_back(
            g_textureCache.CreateTextureFromPixels(kPage, kPage, pixels.data(), 1, false));
    }
    // The slots borrow the pages, which the atlas owns. Lightmap 1024 is the first one on page 1.
    for (size_t n = 0; n < atlas.slots.size(); ++n) atlas.slots[n].page = atlas.pages[n / kPerPage].get();
}
