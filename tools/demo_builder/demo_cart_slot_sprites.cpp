// Nine carts that differ in body colour and the slot machine's reels, which show one more stripe
// per motion so a frame can be told by its picture; the taming draw and the collection draw both
// show that machine.
#include "demo_cart_slot_sprites.h"

#include <cstdint>
#include <string>
#include <vector>

#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

// Paints the carts and the slot machine pixel by pixel and pairs each sprite file with an action
// file that places its images. Cart and SlotFace make the images, OneCart and SlotSprite gather
// them into sprites, and StillCart and SlotAction refer to them by index. The order in which a
// sprite's images are added is therefore part of the contract between the two files of a pair.
// DemoCartSlotSpriteFiles writes them all out under their archive names.
constexpr uint16_t kCartW = 48, kCartH = 36, kSlotW = 150, kSlotH = 90;
constexpr int kCartLooks = 9, kSlotActions = 2, kSlotMotions = 10, kReels = 3;
// One body colour per look: raising kCartLooks without adding a colour here would leave a zero
// entry, a black cart.
constexpr uint32_t kCartBodies[kCartLooks] = {0x8B5A2B, 0xA0522D, 0x4F7942, 0x3B6EA5, 0x7B3F99,
                                              0xB8860B, 0x2E8B8B, 0xA83232, 0x555555};

// A box on two dark wheels with a handle to the left.
SpriteRgbaImage Cart(uint32_t body) {
    SpriteRgbaImage cart{kCartW, kCartH, {}};
    for (int y = 0; y < kCartH; ++y)
        for (int x = 0; x < kCartW; ++x) {
            const int wx1 = x - 16, wx2 = x - 36, wy = y - 28;
            const bool wheel = wx1 * wx1 + wy * wy < 36 || wx2 * wx2 + wy * wy < 36;
            const bool box = x >= 8 && x < 44 && y >= 8 && y < 26;
            const bool handle = y == 10 && x < 8;
            uint32_t pixel = 0;
            if (box) pixel = 0xFF000000u | (y == 8 || x == 8 || x == 43 ? 0x2A1A0A : body);
            if (handle) pixel = 0xFF2A1A0A;
            // The wheels come last because their top rows, 23 to 25, overlap the box and must
            // cover it.
            if (wheel) pixel = 0xFF202020;
            cart.pixels.push_back(pixel);
        }
    return cart;
}

// The machine's face: a frame round three reels; reel r shows motion + r stripes of its colour.
SpriteRgbaImage SlotFace(int action, int motion) {
    constexpr uint32_t kReelColours[kReels] = {0xD03030, 0x30A040, 0x3050D0};
    SpriteRgbaImage face{kSlotW, kSlotH, {}};
    for (int y = 0; y < kSlotH; ++y)
        for (int x = 0; x < kSlotW; ++x) {
            const int reel = (x - 15) / 42, inReelX = (x - 15) % 42;
            // Reels repeat every 42 columns, 36 of picture and 6 of gap, so they cover x 15 to 50,
            // 57 to 92 and 99 to 134. The test x >= 15 is needed because division truncates toward
            // zero: x = 14 would otherwise count as reel 0.
            const bool inReel = x >= 15 && reel < kReels && inReelX < 36 && y >= 15 && y < 75;
            uint32_t pixel = action ? 0xFFC8A040 : 0xFF806040;
            if (inReel) {
                // The count runs from 1 to 10 and wraps: at motion 9 reel 0 shows 10 stripes and
                // reel 1 shows 1. Each stripe takes 3 rows of a 6-row band, and the 60 rows of a
                // reel hold just ten bands.
                const int stripes = (motion + reel) % kSlotMotions + 1;
                pixel = (y - 15) % 6 < 3 && (y - 15) / 6 < stripes ? 0xFF000000u | kReelColours[reel]
                                                                   : 0xFFF0F0E8;
            }
            face.pixels.push_back(pixel);
        }
    return face;
}

// A layer's place is that of its image's centre.
ActLayer Centred(int index, uint16_t w, uint16_t h) {
    ActLayer layer;
    // Type 1 takes the picture from the sprite's rgba list, the only one filled here, and sprIndex
    // counts within that list.
    layer.sprType = 1;
    layer.sprIndex = index;
    layer.width = w;
    layer.height = h;
    return layer;
}

std::string OneCart(int look) {
    SpriteFile sprite;
    sprite.rgba.push_back(Cart(kCartBodies[look]));
    return WriteSprite(sprite);
}

ActionFile StillCart() {
    ActionFile file;
    file.actions = {{ActMotion{{}, {}, {Centred(0, kCartW, kCartH)}, -1, {}}}};
    return file;
}

SpriteFile SlotSprite() {
    SpriteFile sprite;
    // All motions of action 0 come first, then those of action 1, as SlotAction's index expects:
    // action 1, motion 3 is image 13.
    for (int action = 0; action < kSlotActions; ++action)
        for (int motion = 0; motion < kSlotMotions; ++motion) sprite.rgba.push_back(SlotFace(action, motion));
    return sprite;
}

ActionFile SlotAction() {
    ActionFile file;
    for (int action = 0; action < kSlotActions; ++action) {
        std::vector<ActMotion> motions;
        for (int motion = 0; motion < kSlotMotions; ++motion)
            motions.push_back(
                ActMotion{{}, {}, {Centred(action * kSlotMotions + motion, kSlotW, kSlotH)}, -1, {}});
        file.actions.push_back(motions);
    }
    return file;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoCartSlotSpriteFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    for (int look = 0; look < kCartLooks; ++look) {
        // Look 0 has no number in its name; the others append theirs, 1 to 8.
        const std::string name =
            "data\\sprite\\이팩트\\손수레" + (look ? std::to_string(look) : std::string());
        files.push_back({name + ".spr", OneCart(look)});
        files.push_back({name + ".act", WriteAction(StillCart())});
    }
    files.push_back({"data\\sprite\\SlotMachine.spr", WriteSprite(SlotSprite())});
    files.push_back({"data\\sprite\\SlotMachine.act", WriteAction(SlotAction())});
    files.push_back({"data\\sprite\\collection_slotmachine.spr", WriteSprite(SlotSprite())});
    files.push_back({"data\\sprite\\collection_slotmachine.act", WriteAction(SlotAction())});
    return files;
}
