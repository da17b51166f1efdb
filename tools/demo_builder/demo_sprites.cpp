// Small drawn sprites for the demo: simple shapes in a few palette colours.
#include "demo_sprites.h"

#include <cstdlib>
#include <functional>

#include "demo_character.h"
#include "writers/action_writer.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"

namespace {

constexpr uint16_t kGuideWidth = 28, kGuideHeight = 52, kJellyWidth = 32, kJellyHeight = 28;

// Index of the pixel at (x, y), 0 for transparent.
using Shape = std::function<uint8_t(int x, int y)>;

SpriteIndexedImage Draw(uint16_t width, uint16_t height, const Shape& shape) {
    SpriteIndexedImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back(shape(x, y));
    return image;
}

PaletteBytes DemoPalette(uint8_t bodyRed, uint8_t bodyGreen, uint8_t bodyBlue) {
    PaletteBytes palette = SamplePalette();
    SetPaletteEntry(palette, 1, 255, 255, 255);  // outline and cursor face
    SetPaletteEntry(palette, 2, 20, 20, 20);     // shadow and cursor edge
    SetPaletteEntry(palette, 3, 240, 200, 160);  // skin
    SetPaletteEntry(palette, 4, bodyRed, bodyGreen, bodyBlue);
    return palette;
}

// One layer per motion, placed by its image's centre; every action loops over its images.
ActionFile Animate(int actions, int motions, uint16_t width, uint16_t height, int imageCount, float delay) {
    ActionFile file;
    for (int a = 0; a < actions; ++a) {
        std::vector<ActMotion> action;
        for (int m = 0; m < motions; ++m) {
            ActLayer layer;
            layer.sprIndex = (a * motions + m) % imageCount;
            layer.width = width;
            layer.height = height;
            action.push_back(ActMotion{{}, {}, {layer}, -1, {}});
        }
        file.actions.push_back(action);
        file.delays.push_back(delay);
    }
    return file;
}

// A player body: every action as many motions as the client's table asks, stepping through the
// two pictures of the action's side.
ActionFile AnimatePc() {
    ActionFile file = Animate(kDemoPcActions, 1, 24, 48, 16, 6.0f);
    for (int a = 0; a < kDemoPcActions; ++a) {
        std::vector<ActMotion>& action = file.actions[size_t(a)];
        const ActMotion first = action[0];
        action.assign(size_t(DemoPcMotions(a)), first);
        for (size_t m = 0; m < action.size(); ++m) action[m].layers[0].sprIndex = a % 8 * 2 + int(m % 2);
    }
    return AnchoredAtFootPoint(file);
}

SpriteFile Cursors() {
    SpriteFile sprite;
    sprite.palette = DemoPalette(0, 0, 0);
    for (int frame = 0; frame < 4; ++frame) {
        sprite.indexed.push_back(Draw(24, 24, [frame](int x, int y) -> uint8_t {
            if (x > y || y > 18 + frame) return 0;  // an arrow pointing up and left
            return x == 0 || x == y || y == 18 + frame ? 2 : 1;
        }));
    }
    return sprite;
}

SpriteFile Shadow() {
    SpriteFile sprite;
    sprite.palette = DemoPalette(0, 0, 0);
    sprite.indexed.push_back(Draw(32, 16, [](int x, int y) -> uint8_t {
        const int dx = x - 16, dy = 2 * (y - 8);
        return dx * dx + dy * dy < 256 ? 2 : 0;
    }));
    return sprite;
}

// The ten digits of damage numbers: white seven-segment figures two pixels thick, edged in dark.
SpriteFile Digits() {
    // Segments a to g as bits 0 to 6: top, upper right, lower right, bottom, lower left, upper left,
    // middle.
    static constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const auto lit = [](int digit, int x, int y) {
        if (x < 0 || x > 7 || y < 0 || y > 11) return false;
        const uint8_t on = kSegments[digit];
        const bool left = x == 1 || x == 2, right = x == 5 || x == 6, across = x >= 1 && x <= 6;
        const bool upper = y >= 1 && y <= 6, lower = y >= 5 && y <= 10;
        return ((on & 0x01) && across && (y == 1 || y == 2)) ||
               ((on & 0x40) && across && (y == 5 || y == 6)) ||
               ((on & 0x08) && across && (y == 9 || y == 10)) || ((on & 0x02) && right && upper) ||
               ((on & 0x04) && right && lower) || ((on & 0x10) && left && lower) ||
               ((on & 0x20) && left && upper);
    };
    SpriteFile sprite;
    sprite.palette = DemoPalette(0, 0, 0);
    for (int digit = 0; digit < 10; ++digit) {
        sprite.indexed.push_back(Draw(8, 12, [digit, &lit](int x, int y) -> uint8_t {
            if (lit(digit, x, y)) return 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (lit(digit, x + dx, y + dy)) return 2;
            return 0;
        }));
    }
    return sprite;
}

// The rank and timer fonts: the ten digits, then the separator (two dots), one picture an action.
SpriteFile CounterFont() {
    SpriteFile sprite = Digits();
    sprite.indexed.push_back(Draw(8, 12, [](int x, int y) -> uint8_t {
        return (x == 3 || x == 4) && (y == 3 || y == 4 || y == 8 || y == 9) ? 1 : 0;
    }));
    return sprite;
}

// A bar that fills from the left over six pictures.
SpriteFile FillingBar() {
    SpriteFile sprite;
    sprite.palette = DemoPalette(240, 120, 40);
    for (int step = 1; step <= 6; ++step)
        sprite.indexed.push_back(Draw(64, 12, [step](int x, int y) -> uint8_t {
            if (y == 0 || y == 11 || x == 0 || x == 63) return 2;
            return x < step * 63 / 6 ? 4 : 0;
        }));
    return sprite;
}

// Emotion icons: a round face, its mouth growing with the picture's index.
SpriteFile Emotions() {
    SpriteFile sprite;
    sprite.palette = DemoPalette(250, 210, 40);
    for (int face = 0; face < 4; ++face) {
        sprite.indexed.push_back(Draw(16, 16, [face](int x, int y) -> uint8_t {
            const int dx = x - 8, dy = y - 8;
            if (dx * dx + dy * dy >= 56) return 0;
            if (y == 5 && (x == 5 || x == 10)) return 2;
            if (y >= 10 && y <= 10 + face / 2 && x >= 5 && x <= 10) return 2;
            return dx * dx + dy * dy >= 40 ? 1 : 4;
        }));
    }
    return sprite;
}

// A hit flash: a star widening over four pictures.
SpriteFile Flash() {
    SpriteFile sprite;
    sprite.palette = DemoPalette(255, 240, 120);
    for (int step = 0; step < 4; ++step) {
        sprite.indexed.push_back(Draw(24, 24, [step](int x, int y) -> uint8_t {
            const int dx = x - 12, dy = y - 12, reach = 4 + 2 * step;
            const bool arm = (dx == 0 || dy == 0 || dx == dy || dx == -dy);
            return arm && dx * dx + dy * dy <= reach * reach ? (dx * dx + dy * dy < 5 ? 1 : 4) : 0;
        }));
    }
    return sprite;
}

// A figure seen from eight sides, two steps each, and a small RGBA badge.
SpriteFile Body() {
    SpriteFile sprite;
    sprite.palette = DemoPalette(60, 90, 200);
    for (int side = 0; side < 8; ++side) {
        for (int step = 0; step < 2; ++step) {
            sprite.indexed.push_back(Draw(24, 48, [side, step](int x, int y) -> uint8_t {
                const int headX = 12 + (side % 4) - 2;
                if (y < 12) return (x - headX) * (x - headX) + (y - 6) * (y - 6) < 30 ? 3 : 0;
                if (y < 34) return x >= 6 && x < 18 ? (x == 6 || x == 17 ? 1 : 4) : 0;
                const int leg = step ? 2 : 0;
                return (x >= 7 - leg && x < 11 - leg) || (x >= 13 + leg && x < 17 + leg) ? 4 : 0;
            }));
        }
    }
    SpriteRgbaImage badge{8, 8, {}};
    for (int i = 0; i < 64; ++i) badge.pixels.push_back(0xC0FFD000u + uint32_t(i * 3));
    sprite.rgba.push_back(badge);
    return sprite;
}

// Sides 0 to 7 turn from facing the viewer through the left; these show the face.
bool FacesViewer(int side) { return side <= 1 || side == 7; }

// The guide: a hooded green robe to the ground, a white beard and a staff, two steps a side.
SpriteFile Guide() {
    SpriteFile sprite;
    sprite.palette = DemoPalette(50, 120, 60);
    SetPaletteEntry(sprite.palette, 5, 25, 70, 35);    // hood and robe edge
    SetPaletteEntry(sprite.palette, 6, 130, 90, 40);   // staff
    SetPaletteEntry(sprite.palette, 7, 240, 220, 90);  // staff's gem
    for (int side = 0; side < 8; ++side) {
        for (int step = 0; step < 2; ++step) {
            sprite.indexed.push_back(Draw(kGuideWidth, kGuideHeight, [side, step](int x, int y) -> uint8_t {
                const int staffX = side < 4 ? 24 : 3, sway = step;
                if (x == staffX && y >= 4 + sway) return y < 8 + sway ? 7 : 6;
                const int dx = x - 14, headY = 10 + sway;
                if ((dx * dx) + (y - headY) * (y - headY) < 42) {
                    if (!FacesViewer(side) || (dx * dx) + (y - headY) * (y - headY) >= 20) return 5;
                    return y > headY + 1 ? 1 : (y == headY - 1 && (x == 12 || x == 16)) ? 2 : 3;
                }
                if (y < headY + 6) return 0;
                const int half = 5 + (y - headY) / 5;  // the robe widens to the hem
                if (std::abs(dx) > half || y > kGuideHeight - 2) return 0;
                return std::abs(dx) == half || y == kGuideHeight - 2 ? 5 : 4;
            }));
        }
    }
    return sprite;
}

// The jelly: a round drop with a shine and two eyes, squat on its second step.
SpriteFile Jelly() {
    SpriteFile sprite;
    sprite.palette = DemoPalette(110, 200, 220);
    SetPaletteEntry(sprite.palette, 5, 40, 120, 150);  // rim
    for (int side = 0; side < 8; ++side) {
        for (int step = 0; step < 2; ++step) {
            sprite.indexed.push_back(Draw(kJellyWidth, kJellyHeight, [side, step](int x, int y) -> uint8_t {
                const float rx = step ? 15.0f : 12.0f, ry = step ? 9.0f : 12.0f;
                const float dx = float(x) - 16, dy = float(y) - (float(kJellyHeight) - 1 - ry);
                const float d = dx * dx / (rx * rx) + dy * dy / (ry * ry);
                if (d >= 1 || dy > ry - 1) return 0;
                if (d > 0.8f) return 5;
                if (dx < -3 && dx > -7 && dy < -ry / 3 && dy > -ry / 2 - 3) return 1;
                // Seen from behind it shows no eyes; from a side, both toward that side.
                const int eyeShift = FacesViewer(side) ? 0 : side < 4 ? -4 : 4;
                const bool eye = std::abs(dy) < 2 && (x == 13 + eyeShift || x == 19 + eyeShift);
                return eye && (side < 3 || side > 5) ? 2 : 4;
            }));
        }
    }
    return sprite;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoSpriteFiles() {
    const char* body = "data\\sprite\\인간족\\몸통\\남\\초보자_남";
    const char* femaleBody = "data\\sprite\\인간족\\몸통\\여\\초보자_여";
    return {
        {"data\\sprite\\cursors.spr", WriteSprite(Cursors())},
        {"data\\sprite\\cursors.act", WriteAction(Animate(12, 4, 24, 24, 4, 4.0f))},
        {"data\\sprite\\shadow.spr", WriteSprite(Shadow())},
        {"data\\sprite\\shadow.act", WriteAction(Animate(1, 1, 32, 16, 1, 4.0f))},
        {"data\\sprite\\이팩트\\숫자.spr", WriteSprite(Digits())},
        {"data\\sprite\\이팩트\\숫자.act", WriteAction(Animate(1, 10, 8, 12, 10, 4.0f))},
        // The rank and timer fonts, and the time-attack banner.
        {"data\\sprite\\이팩트\\RankFont.spr", WriteSprite(CounterFont())},
        {"data\\sprite\\이팩트\\RankFont.act", WriteAction(Animate(11, 1, 8, 12, 11, 4.0f))},
        {"data\\sprite\\이팩트\\TimeFont.spr", WriteSprite(CounterFont())},
        {"data\\sprite\\이팩트\\TimeFont.act", WriteAction(Animate(11, 1, 8, 12, 11, 4.0f))},
        {"data\\sprite\\이팩트\\TimeAttack.spr", WriteSprite(FillingBar())},
        {"data\\sprite\\이팩트\\TimeAttack.act", WriteAction(Animate(1, 6, 64, 12, 6, 4.0f))},
        // Message balloons by action, drawn as the emotion faces.
        {"data\\sprite\\이팩트\\msg.spr", WriteSprite(Emotions())},
        {"data\\sprite\\이팩트\\msg.act", WriteAction(Animate(4, 2, 16, 16, 4, 4.0f))},
        // Emotions by action (action 10 is the looping one), and the hit flash.
        {"data\\sprite\\이팩트\\emotion.spr", WriteSprite(Emotions())},
        {"data\\sprite\\이팩트\\emotion.act", WriteAction(Animate(12, 2, 16, 16, 4, 6.0f))},
        {"data\\sprite\\이팩트\\이팩트.spr", WriteSprite(Flash())},
        {"data\\sprite\\이팩트\\이팩트.act", WriteAction(Animate(1, 4, 24, 24, 4, 2.0f))},
        {std::string(body) + ".spr", WriteSprite(Body())},
        {std::string(body) + ".act", WriteAction(AnimatePc())},
        {std::string(femaleBody) + ".spr", WriteSprite(Body())},
        {std::string(femaleBody) + ".act", WriteAction(AnimatePc())},
        // The NPC sprite every sprite object starts with (entry 46 of the job names).
        {"data\\sprite\\npc\\jellop.spr", WriteSprite(Guide())},
        {"data\\sprite\\npc\\jellop.act", WriteAction(Animate(8, 2, kGuideWidth, kGuideHeight, 16, 6.0f))},
        // The monster sprite of every monster job the names leave at the default.
        {"data\\sprite\\몬스터\\jellop.spr", WriteSprite(Jelly())},
        {"data\\sprite\\몬스터\\jellop.act",
         WriteAction(Animate(kDemoMonsterActions, 2, kJellyWidth, kJellyHeight, 16, 6.0f))},
        {"data\\palette\\몸\\초보자_남_1.pal", WritePalette(DemoPalette(200, 60, 60))},
    };
}
