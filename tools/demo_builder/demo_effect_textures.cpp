// The demo data's effect textures.
#include "demo_effect_textures.h"

#include <cstdint>

#include "writers/numbered_strip_writer.h"
#include "writers/tga_writer.h"

namespace {

// The target mark the ground decal lays: a pale ring with a cross on a clear ground, 64 pixels across.
std::string TargetMarkPicture() {
    constexpr int kSide = 64, kHalf = kSide / 2;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int dx = x - kHalf, dy = y - kHalf, d2 = dx * dx + dy * dy;
            const bool ring = d2 >= 22 * 22 && d2 < 28 * 28;
            const bool cross = (dx == 0 || dy == 0 || dx == -1 || dy == -1) && d2 < 18 * 18;
            pixels.push_back(ring || cross ? 0xFFE0E8FFu : 0x00000000u);
        }
    return WriteTga(kSide, kSide, pixels, 32, false);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoEffectTextureFiles() {
    return {{"data\\texture\\effect\\numbered_wall.bmp", WriteNumberedStrip(512, 32)},
            {"data\\texture\\effect\\magic_target.tga", TargetMarkPicture()}};
}
