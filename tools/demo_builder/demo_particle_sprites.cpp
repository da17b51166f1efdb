// Three soft round particles in their own colours, a torch's flame as a warm one, a chimney's grey
// cloud of smoke, and the ice mine: a frost ring that opens over four motions.
#include "demo_particle_sprites.h"

#include <algorithm>
#include <cstdint>

#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

constexpr uint16_t kMoteSize = 12, kPuffSize = 40, kRingSize = 32;
constexpr int kRingMotions = 4;

// A disc fading from its core outwards, in the colour given.
SpriteFile Mote(uint32_t rgb) {
    SpriteRgbaImage disc{kMoteSize, kMoteSize, {}};
    for (int y = 0; y < kMoteSize; ++y)
        for (int x = 0; x < kMoteSize; ++x) {
            const int dx = 2 * x - 11, dy = 2 * y - 11, d = dx * dx + dy * dy;
            const uint32_t alpha = d >= 121 ? 0 : uint32_t(255 - d * 2);
            disc.pixels.push_back(alpha << 24 | rgb);
        }
    SpriteFile sprite;
    sprite.rgba.push_back(disc);
    return sprite;
}

// A soft grey cloud of three overlapping lobes, big enough to read as smoke from the camera's
// distance: each pixel takes the densest lobe over it, thinning towards every rim.
SpriteFile SmokeCloud() {
    struct Lobe {
        float x, y, r;
    };
    constexpr Lobe kLobes[] = {{20, 23, 14}, {12, 17, 9}, {27, 14, 10}};
    SpriteRgbaImage cloud{kPuffSize, kPuffSize, {}};
    for (int y = 0; y < kPuffSize; ++y)
        for (int x = 0; x < kPuffSize; ++x) {
            float density = 0;
            for (const Lobe& lobe : kLobes) {
                const float dx = float(x) + 0.5f - lobe.x, dy = float(y) + 0.5f - lobe.y;
                density = std::max(density, 1 - (dx * dx + dy * dy) / (lobe.r * lobe.r));
            }
            const auto alpha = uint32_t(200 * std::clamp(density, 0.0f, 1.0f));
            // The lobes' tops catch a little more light than their undersides.
            const uint32_t grey = 0xB0 + uint32_t(0x30 * (kPuffSize - y) / kPuffSize);
            cloud.pixels.push_back(alpha << 24 | grey << 16 | grey << 8 | (grey - 8));
        }
    SpriteFile sprite;
    sprite.rgba.push_back(cloud);
    return sprite;
}

ActLayer Whole(uint16_t size, float zoom) {
    ActLayer layer;
    layer.sprType = 1;
    layer.width = size;
    layer.height = size;
    layer.zoomX = layer.zoomY = zoom;
    return layer;
}

ActionFile Still(uint16_t size) {
    ActionFile file;
    file.actions = {{ActMotion{{}, {}, {Whole(size, 1)}, -1, {}}}};
    return file;
}

// A thin ring, drawn once and zoomed wider motion by motion.
SpriteFile FrostRing() {
    SpriteRgbaImage ring{kRingSize, kRingSize, {}};
    for (int y = 0; y < kRingSize; ++y)
        for (int x = 0; x < kRingSize; ++x) {
            const int dx = 2 * x - 31, dy = 2 * y - 31, d = dx * dx + dy * dy;
            ring.pixels.push_back(d >= 576 && d < 961 ? 0xE0A0E0FFu : 0);
        }
    SpriteFile sprite;
    sprite.rgba.push_back(ring);
    return sprite;
}

ActionFile OpeningRing() {
    std::vector<ActMotion> motions;
    for (int m = 0; m < kRingMotions; ++m)
        motions.push_back(ActMotion{{}, {}, {Whole(kRingSize, 0.5f + 0.25f * float(m))}, -1, {}});
    ActionFile file;
    file.actions = {motions};
    file.delays = {4.0f};
    return file;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoParticleSpriteFiles() {
    return {
        {"data\\sprite\\이팩트\\particle1.spr", WriteSprite(Mote(0xFFF0C0))},
        {"data\\sprite\\이팩트\\particle1.act", WriteAction(Still(kMoteSize))},
        {"data\\sprite\\이팩트\\particle2.spr", WriteSprite(Mote(0x80C0FF))},
        {"data\\sprite\\이팩트\\particle2.act", WriteAction(Still(kMoteSize))},
        {"data\\sprite\\이팩트\\particle6.spr", WriteSprite(Mote(0xB0FF90))},
        {"data\\sprite\\이팩트\\particle6.act", WriteAction(Still(kMoteSize))},
        {"data\\sprite\\이팩트\\torch_01.spr", WriteSprite(Mote(0xFFA040))},
        {"data\\sprite\\이팩트\\torch_01.act", WriteAction(Still(kMoteSize))},
        {"data\\sprite\\이팩트\\굴뚝연기.spr", WriteSprite(SmokeCloud())},
        {"data\\sprite\\이팩트\\굴뚝연기.act", WriteAction(Still(kPuffSize))},
        {"data\\sprite\\이팩트\\icemine.spr", WriteSprite(FrostRing())},
        {"data\\sprite\\이팩트\\icemine.act", WriteAction(OpeningRing())},
    };
}
