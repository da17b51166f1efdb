// A twirling spark for the sprite primitives: four motions, each with a mirrored palette clip, a
// true-colour clip and a clip with its own colour and angle; and three coin sounds.
#include "demo_effect_sprites.h"

#include "writers/action_writer.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"
#include "writers/wave_writer.h"

namespace {

constexpr uint16_t kSparkSize = 16, kGemSize = 8;
constexpr int kSparkMotions = 4;

// A lopsided wedge (so a mirrored copy shows) in palette colours, and a round true-colour gem.
SpriteFile TwirlSprite() {
    SpriteFile sprite;
    sprite.palette = SamplePalette();
    SetPaletteEntry(sprite.palette, 1, 255, 230, 120);
    SetPaletteEntry(sprite.palette, 2, 200, 120, 40);
    SpriteIndexedImage wedge{kSparkSize, kSparkSize, {}};
    for (int y = 0; y < kSparkSize; ++y)
        for (int x = 0; x < kSparkSize; ++x) wedge.pixels.push_back(x > y ? 0 : (x == 0 || x == y ? 2 : 1));
    sprite.indexed.push_back(wedge);
    SpriteRgbaImage gem{kGemSize, kGemSize, {}};
    for (int y = 0; y < kGemSize; ++y)
        for (int x = 0; x < kGemSize; ++x) {
            const int dx = 2 * x - 7, dy = 2 * y - 7;
            gem.pixels.push_back(dx * dx + dy * dy <= 49 ? 0xFF40D0FFu : 0);
        }
    sprite.rgba.push_back(gem);
    return sprite;
}

ActLayer Layer(int32_t x, int32_t y, int32_t type, uint16_t size) {
    ActLayer layer;
    layer.x = x;
    layer.y = y;
    layer.sprType = type;
    layer.width = size;
    layer.height = size;
    return layer;
}

ActionFile TwirlAction() {
    std::vector<ActMotion> motions;
    for (int m = 0; m < kSparkMotions; ++m) {
        ActLayer mirrored = Layer(-8 + 2 * m, 0, 0, kSparkSize);
        mirrored.mirror = 1;
        ActLayer gem = Layer(8 - 2 * m, -6, 1, kGemSize);
        ActLayer tinted = Layer(0, 10, 0, kSparkSize);
        tinted.r = 120, tinted.g = 200, tinted.b = 255, tinted.a = 180;
        tinted.angle = 45 * m;
        motions.push_back(ActMotion{{}, {}, {mirrored, gem, tinted}, -1, {}});
    }
    ActionFile file;
    file.actions = {motions};
    file.delays = {3.0f};
    return file;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoEffectSpriteFiles() {
    return {
        {"data\\sprite\\effect\\twirl_spark.spr", WriteSprite(TwirlSprite())},
        {"data\\sprite\\effect\\twirl_spark.act", WriteAction(TwirlAction())},
        {"data\\wav\\effect\\EF_Coin1.wav", WriteToneWave({}, 40)},
        {"data\\wav\\effect\\EF_Coin2.wav", WriteToneWave({}, 50)},
        {"data\\wav\\effect\\EF_Coin3.wav", WriteToneWave({}, 60)},
    };
}
