// Flat 24-pixel icons on the key colour, one per demo item picture, and the description window's
// larger picture of each, the same shape drawn three times as wide and four times as high; the same
// shape as the item's sprite, which a drag and the ground show; the description window's own pictures.
#include "demo_item_icons.h"

#include <cstdint>
#include <cstdlib>
#include <functional>

#include "demo_controls.h"
#include "writers/action_writer.h"
#include "writers/bmp_writer.h"
#include "writers/sprite_writer.h"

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

// The shape as a sprite of one still frame, the key colour left out.
SpriteRgbaImage SpriteImage(const Shade& shade, int size) {
    SpriteRgbaImage image{uint16_t(size), uint16_t(size), {}};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t colour = shade(x * kIconSize / size, y * kIconSize / size);
            image.pixels.push_back(colour == kIconKey ? 0u : 0xFF000000u | colour);
        }
    return image;
}

ActLayer WholeImage(int index, int size) {
    ActLayer layer;
    layer.sprType = 1;
    layer.sprIndex = index;
    layer.width = uint16_t(size);
    layer.height = uint16_t(size);
    return layer;
}

void AddItemSprite(std::vector<std::pair<std::string, std::string>>& files, const std::string& name,
                   const Shade& shade) {
    constexpr int kSpriteSize = 24;
    SpriteFile sprite;
    sprite.rgba.push_back(SpriteImage(shade, kSpriteSize));
    ActionFile still;
    still.actions = {{ActMotion{{}, {}, {WholeImage(0, kSpriteSize)}, -1, {}}}};
    const std::string stem = "data\\sprite\\아이템\\" + name;
    files.emplace_back(stem + ".spr", WriteSprite(sprite));
    files.emplace_back(stem + ".act", WriteAction(still));
}

// The description window's read button: an open book whose page turns over four frames.
void AddReadingBook(std::vector<std::pair<std::string, std::string>>& files) {
    constexpr int kFrames = 4, kBookSize = 20;
    SpriteFile sprite;
    ActionFile turning;
    turning.actions.emplace_back();
    for (int frame = 0; frame < kFrames; ++frame) {
        const int turnedTo = 4 + frame * 4;
        sprite.rgba.push_back(SpriteImage(
            [turnedTo](int x, int y) {
                if (y < 5 || y > 19 || x < 1 || x > 22) return kIconKey;
                if (x == 11 || x == 12) return 0x5A2A1Au;
                return std::abs(x - turnedTo) <= 1 ? 0xC8B890u : 0xF0E8D0u;
            },
            kBookSize));
        turning.actions[0].push_back(ActMotion{{}, {}, {WholeImage(frame, kBookSize)}, -1, {}});
    }
    files.emplace_back("data\\sprite\\book\\책읽기.spr", WriteSprite(sprite));
    files.emplace_back("data\\sprite\\book\\책읽기.act", WriteAction(turning));
}

// The pale panel behind the description's picture, and the card row's slot marks: an open slot and
// one the item does not have.
void AddDescriptionPictures(std::vector<std::pair<std::string, std::string>>& files) {
    const std::string ui = "data\\texture\\유저인터페이스\\";
    std::vector<uint32_t> panel(size_t(86 * 112), kIconKey);
    const std::vector<uint32_t> plate = PlatePixels(80, 106, 0xF4EEDC);
    for (int y = 0; y < 106; ++y)
        for (int x = 0; x < 80; ++x) panel[size_t((y + 6) * 86 + x + 6)] = plate[size_t(y * 80 + x)];
    files.emplace_back(ui + "basic_interface\\collection_bg.bmp", WriteBmp24(86, 112, panel));
    files.emplace_back(ui + "empty_card_slot.bmp", Plate(22, 22, 0xD8D0C0));
    files.emplace_back(ui + "disable_card_slot.bmp", Plate(22, 22, 0x808080));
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
        AddItemSprite(files, name, shade);
    }
    AddReadingBook(files);
    AddDescriptionPictures(files);
    const std::pair<const char*, Shade> skills[] = {
        {"DEMO_SLASH", Slash}, {"DEMO_MEND", Mend}, {"DEMO_GUARD", Guard}};
    for (const auto& [name, shade] : skills)
        files.emplace_back(icons + name + ".bmp", Picture(shade, kIconSize, kIconSize));
    files.emplace_back("data\\texture\\유저인터페이스\\cardBmp\\beetle.bmp", Picture(Card, 240, 320));
    // The almanac's text, which its description window's book buttons open.
    files.emplace_back("data\\book\\7010.txt", "Meadow Almanac\r\nThe flowers open at dawn.\r\n");
    return files;
}
