// Flat 24-pixel icons on the key colour, one per demo item picture, and the description window's
// larger picture of each, the same shape drawn three times as wide and four times as high.
#include "demo_item_icons.h"

#include <cstdint>
#include <cstdlib>
#include <functional>

#include "writers/bmp_writer.h"

namespace {

constexpr int kIconSize = 24, kPictureW = 72, kPictureH = 96;
constexpr uint32_t kIconKey = 0xFF00FF;

using Shade = std::function<uint32_t(int x, int y)>;

std::string Picture(const Shade& shade, int w, int h) {
    std::vector<uint32_t> pixels(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[size_t(y * w + x)] = shade(x * kIconSize / w, y * kIconSize / h);
    return WriteBmp24(w, h, pixels);
}

uint32_t Potion(int x, int y) {
    const int dx = x - 12, dy = y - 14;
    if (dx * dx + dy * dy <= 64) return dy < -4 ? 0xF0A0A0u : 0xD02828u;
    return x >= 10 && x <= 13 && y >= 2 && y < 7 ? 0x8C6C4Cu : kIconKey;
}

uint32_t Knife(int x, int y) {
    const int along = x + y, across = x - y;
    if (across >= -2 && across <= 2 && along >= 10 && along <= 40) return along < 20 ? 0x6A4A2Au : 0xC8CCD8u;
    return kIconKey;
}

// A dome with a brim.
uint32_t Cap(int x, int y) {
    const int dx = x - 12, dy = y - 15;
    if (y >= 15 && y <= 17 && x >= 2 && x <= 21) return 0x3E6B2Eu;
    if (dy <= 0 && dx * dx + dy * dy <= 81) return dx + dy < -6 ? 0x8FC070u : 0x5C8F40u;
    return kIconKey;
}

// A framed card with a picture panel.
uint32_t Card(int x, int y) {
    if (x < 5 || x > 18 || y < 2 || y > 21) return kIconKey;
    if (x == 5 || x == 18 || y == 2 || y == 21) return 0x7A5A2Au;
    return y >= 5 && y <= 13 && x >= 8 && x <= 15 ? 0x4C8CC8u : 0xE8DCC0u;
}

// A closed book with a spine.
uint32_t Book(int x, int y) {
    if (x < 4 || x > 19 || y < 3 || y > 20) return kIconKey;
    if (x <= 6) return 0x5A2A1Au;
    return y % 5 == 0 && x > 9 && x < 17 ? 0xE0C890u : 0x9A3A2Au;
}

// A speckled egg.
uint32_t Egg(int x, int y) {
    const int dx = x - 12, dy = y - 13;
    if (dx * dx * 16 + dy * dy * 9 > 9 * 16 * 8) return kIconKey;
    return (x * 7 + y * 3) % 11 == 0 ? 0x5AA05Au : 0xF0E8D0u;
}

// The player's skills: a slanted stroke, a cross and a shield.
uint32_t Slash(int x, int y) { return std::abs(x + y - 24) <= 2 && x > 3 && x < 21 ? 0xE0E8F8u : kIconKey; }

uint32_t Mend(int x, int y) {
    const bool bar = (std::abs(x - 12) <= 3 && y > 3 && y < 21) || (std::abs(y - 12) <= 3 && x > 3 && x < 21);
    return bar ? 0x40C060u : kIconKey;
}

uint32_t Guard(int x, int y) {
    if (x < 5 || x > 18 || y < 3 || y > 20 - std::abs(x - 12) / 2) return kIconKey;
    return x == 12 ? 0xE0C050u : 0x5070B0u;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoItemIconFiles() {
    const std::string icons = "data\\texture\\유저인터페이스\\item\\";
    const std::string pictures = "data\\texture\\유저인터페이스\\collection\\";
    const std::pair<const char*, Shade> shapes[] = {{"rose_tonic", Potion}, {"knife", Knife},
                                                    {"moss_cap", Cap},      {"card", Card},
                                                    {"almanac", Book},      {"jelly_egg", Egg}};
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [name, shade] : shapes) {
        files.emplace_back(icons + name + ".bmp", Picture(shade, kIconSize, kIconSize));
        files.emplace_back(pictures + name + ".bmp", Picture(shade, kPictureW, kPictureH));
    }
    const std::pair<const char*, Shade> skills[] = {
        {"DEMO_SLASH", Slash}, {"DEMO_MEND", Mend}, {"DEMO_GUARD", Guard}};
    for (const auto& [name, shade] : skills)
        files.emplace_back(icons + name + ".bmp", Picture(shade, kIconSize, kIconSize));
    files.emplace_back("data\\texture\\유저인터페이스\\cardBmp\\beetle.bmp", Picture(Card, 240, 320));
    // The almanac's text, which its description window's book buttons open.
    files.emplace_back("data\\book\\7010.txt", "Meadow Almanac\r\nThe flowers open at dawn.\r\n");
    return files;
}
