// Flat 24-pixel icons on the key colour: a round flask for the potion, a slanted blade for the knife.
#include "demo_item_icons.h"

#include <cstdint>

#include "writers/bmp_writer.h"

namespace {

constexpr int kIconSize = 24;
constexpr uint32_t kIconKey = 0xFF00FF;

template <class Shade>
std::string ItemIcon(Shade shade) {
    std::vector<uint32_t> pixels(size_t(kIconSize * kIconSize));
    for (int y = 0; y < kIconSize; ++y)
        for (int x = 0; x < kIconSize; ++x) pixels[size_t(y * kIconSize + x)] = shade(x, y);
    return WriteBmp24(kIconSize, kIconSize, pixels);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoItemIconFiles() {
    const std::string folder = "data\\texture\\유저인터페이스\\item\\";
    return {
        {folder + "red_potion.bmp", ItemIcon([](int x, int y) {
             const int dx = x - 12, dy = y - 14;
             if (dx * dx + dy * dy <= 64) return dy < -4 ? 0xF0A0A0u : 0xD02828u;
             return x >= 10 && x <= 13 && y >= 2 && y < 7 ? 0x8C6C4Cu : kIconKey;
         })},
        {folder + "knife.bmp", ItemIcon([](int x, int y) {
             const int along = x + y, across = x - y;
             if (across >= -2 && across <= 2 && along >= 10 && along <= 40)
                 return along < 20 ? 0x6A4A2Au : 0xC8CCD8u;
             return kIconKey;
         })},
    };
}
