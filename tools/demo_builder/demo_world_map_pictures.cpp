// The world map's pictures: a sea with two islands (the monster map tinted red), a plain title
// strip, labelled buttons, and the arrow's white body and head.
#include "demo_world_map_pictures.h"

#include <cstdint>

#include "demo_button_labels.h"
#include "demo_controls.h"
#include "writers/bmp_writer.h"

namespace {

constexpr int kWorldW = 320, kWorldH = 256;

// Two elliptic islands on a sea darkening toward the bottom.
std::string WorldPicture(uint32_t land, uint32_t sea) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kWorldH; ++y)
        for (int x = 0; x < kWorldW; ++x) {
            auto inside = [&](int cx, int cy, int rx, int ry) {
                const int dx = (x - cx) * ry, dy = (y - cy) * rx;
                return dx * dx + dy * dy <= rx * rx * ry * ry;
            };
            const bool isLand = inside(150, 125, 40, 30) || inside(200, 105, 45, 30);
            const uint32_t shade = uint32_t(y / 32) * 0x000008;
            pixels.push_back(isLand ? land : sea - shade);
        }
    return WriteBmp24(kWorldW, kWorldH, pixels);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoWorldMapPictureFiles() {
    const std::string ui = "data\\texture\\유저인터페이스\\", basic = ui + "basic_interface\\world_";
    std::vector<std::pair<std::string, std::string>> files = {
        {ui + "worldmap.bmp", WorldPicture(0x70A050, 0x3060A0)},
        {ui + "worldmap_mob.bmp", WorldPicture(0xB05040, 0x502030)},
        {ui + "titlebarmap.bmp", Plate(64, 17, 0x5A6478)},
        {"data\\texture\\mapArrow_body.bmp", Plate(16, 16, 0xFFFFFF)},
        {"data\\texture\\mapArrow_head.bmp", Plate(16, 16, 0xFFE080)},
    };
    struct Button {
        const char* name;
        int width;
        const char* label;
    };
    for (const Button& b : {Button{"view", 13, "A"}, Button{"close", 13, "x"}, Button{"mob", 40, "Mob"}}) {
        files.push_back({basic + b.name + "_off.bmp", LabelledPlate(b.width, 13, 0x8088A0, b.label)});
        files.push_back({basic + b.name + "_on.bmp", LabelledPlate(b.width, 13, 0xA0A8C8, b.label)});
    }
    return files;
}
