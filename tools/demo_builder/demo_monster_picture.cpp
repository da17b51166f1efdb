// The marsh worm: a 110-pixel body with a head above its left end, as a monster link shows it.
#include "demo_monster_picture.h"

#include <cstdint>

#include "writers/action_writer.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"

// Assembles a still monster from two indexed images, body and head, and returns its sprite and
// action files. The action's layers pick images by their position in the sprite, so the two files
// must be changed together.
std::vector<std::pair<std::string, std::string>> DemoMonsterPictureFiles() {
    constexpr uint16_t kBodyW = 110, kBodyH = 30, kHead = 20;
    SpriteFile sprite;
    std::vector<uint8_t> body(size_t(kBodyW * kBodyH), 1);
    // Pixels are stored row by row, so y * kBodyW + x addresses one; columns 0, 10 and so on to
    // 100 take colour 3.
    for (int x = 0; x < kBodyW; x += 10)
        for (int y = 0; y < kBodyH; ++y) body[size_t(y * kBodyW + x)] = 3;  // the rings
    // The body is image 0 and the head image 1, which headLayer.sprIndex relies on.
    sprite.indexed = {{kBodyW, kBodyH, body}, {kHead, kHead, std::vector<uint8_t>(size_t(kHead * kHead), 2)}};
    SetPaletteEntry(sprite.palette, 1, 150, 110, 80);
    SetPaletteEntry(sprite.palette, 2, 120, 80, 60);
    SetPaletteEntry(sprite.palette, 3, 90, 60, 40);
    ActLayer bodyLayer, headLayer;
    bodyLayer.width = kBodyW;
    bodyLayer.height = kBodyH;
    headLayer.sprIndex = 1;
    headLayer.x = -40;
    headLayer.y = -22;
    headLayer.width = headLayer.height = kHead;
    ActMotion still;
    still.layers = {bodyLayer, headLayer};
    ActionFile action;
    action.actions = {{still}};
    return {{"data\\sprite\\npc\\marsh_worm.spr", WriteSprite(sprite)},
            {"data\\sprite\\npc\\marsh_worm.act", WriteAction(action)}};
}
