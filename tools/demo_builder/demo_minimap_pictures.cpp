// The mini-map's marks: the player's arrow, the boss mark, the four border arrows, a quest icon, the
// shop-search mark and two town marks, each on the key colour; and the zoom window's buttons.
#include "demo_minimap_pictures.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "writers/bmp_writer.h"

namespace {

constexpr uint32_t kMapKey = 0xFF00FF;

std::string Picture(int width, int height, const std::function<uint32_t(int x, int y)>& shade) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(shade(x, y));
    return WriteBmp24(width, height, pixels);
}

// An arrow of side 16 pointing toward the side: 1 left, 2 right, 3 up, 4 down.
std::string Arrow(int side, uint32_t colour) {
    return Picture(16, 16, [=](int x, int y) {
        const int along = side == 1 ? x : side == 2 ? 15 - x : side == 3 ? y : 15 - y;
        const int across = side <= 2 ? y : x;
        return std::abs(2 * across - 15) <= 2 * along ? colour : kMapKey;
    });
}

// A disc of side 16 with a darker rim.
std::string Disc(uint32_t colour) {
    return Picture(16, 16, [=](int x, int y) {
        const int d = (2 * x - 15) * (2 * x - 15) + (2 * y - 15) * (2 * y - 15);
        return d > 225 ? kMapKey : d > 150 ? (colour >> 1) & 0x7F7F7Fu : colour;
    });
}

// A 12 x 12 button with its glyph: '+', '-', 'i' or 'o' (the big map), lighter when hovered.
std::string ZoomButton(char glyph, bool hover) {
    const uint32_t plate = hover ? 0x8090C0 : 0x506080, ink = 0xFFFFFF;
    return Picture(12, 12, [=](int x, int y) {
        if (x == 0 || y == 0 || x == 11 || y == 11) return 0x203040u;
        const bool across = y >= 5 && y <= 6 && x >= 3 && x <= 8, down = x >= 5 && x <= 6 && y >= 3 && y <= 8;
        const bool stem = x >= 5 && x <= 6 && (y == 3 || (y >= 5 && y <= 8));
        const bool ring = std::abs((2 * x - 11) * (2 * x - 11) + (2 * y - 11) * (2 * y - 11) - 50) <= 14;
        const bool on = glyph == '+' ? across || down : glyph == '-' ? across : glyph == 'i' ? stem : ring;
        return on ? ink : plate;
    });
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoMiniMapPictureFiles() {
    const std::string folder = "data\\texture\\유저인터페이스\\";
    const std::string map = folder + "map\\", basic = folder + "basic_interface\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {map + "map_arrow.bmp", Arrow(3, 0xFFFFFF)},
        {map + "bossmonster.bmp", Disc(0xE03030)},
        {basic + "quest_1.bmp", Disc(0xF0D040)},
        {basic + "search_store.bmp", Disc(0x40A0F0)},
    };
    const std::string towns = folder + "Information\\";
    files.push_back({towns + "Store.bmp", Disc(0x40C060)});
    files.push_back({towns + "Guide.bmp", Disc(0xC060E0)});
    for (const auto& [name, glyph] :
         {std::pair{"plus", '+'}, std::pair{"minus", '-'}, std::pair{"info", 'i'}, std::pair{"viewon", 'o'}})
        for (int hover = 0; hover < 2; ++hover)
            files.push_back(
                {map + "map_" + name + std::to_string(hover) + ".bmp", ZoomButton(glyph, hover != 0)});
    for (int side = 1; side <= 4; ++side)
        files.push_back({basic + "quest_arrow" + std::to_string(side) + ".bmp", Arrow(side, 0xF0D040)});
    return files;
}
