// The demo's ground pictures: layered noise for the colour, hashed specks for blades, flowers and
// pebbles, every position taken modulo the side so each picture tiles.
#include "demo_ground_textures.h"

#include <algorithm>
#include <cmath>

#include "writers/bmp_writer.h"

namespace {

// Each pixel is computed from its position and fixed seeds alone, with no stored state, so
// repeated runs paint the same picture. DemoGroundTextureFiles has DemoGroundPixels pick one
// painter per ground and call it row by row, then encodes the result. A painter blends two colours
// by Patches, then lays over it details found by hashing nearby positions. Hash and Unit supply
// all the variation, also for TilingNoise, which the field map calls to place its flowers.
constexpr int kSide = kDemoGroundTextureSide;

// Unsigned arithmetic wraps, so overflow is harmless here. Callers wrap coordinates first, since
// -1 and 127 would hash differently and leave a seam.
uint32_t Hash(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u ^ uint32_t(x) * 0x85EBCA6Bu ^ uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16, h *= 0x7FEB352Du, h ^= h >> 15, h *= 0x846CA68Bu, h ^= h >> 16;
    return h;
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
float Unit(uint32_t h) { return float(h >> 8) / float(1u << 24); }

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// One jitter for all three channels shifts brightness, not hue. The clamp must precede the cast,
// as converting a negative float to unsigned is undefined.
uint32_t Pack(Rgb c, float jitter) {
    const auto channel = [jitter](float v) { return uint32_t(std::clamp(v + jitter, 0.0f, 255.0f)); };
    return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

// % keeps the dividend's sign: -1 gives -1, then 127 after adding the side.
int Wrap(int v) { return (v % kSide + kSide) % kSide; }

// Large patches and smaller tufts together, in [0, 1).
float Patches(int x, int y, uint32_t seed) {
    return 0.6f * TilingNoise(float(x), float(y), kSide, 32, seed) +
           0.4f * TilingNoise(float(x), float(y), kSide, 8, seed + 1);
}

uint32_t MeadowPixel(int x, int y) {
    const Rgb shade = Mix({40, 96, 24}, {88, 150, 40}, Patches(x, y, 11));
    const uint32_t speck = Hash(x, y, 12);
    // Blade tips catch the light; the pixel under a tip lies in its shadow.
    if (Unit(speck) < 0.07f) return Pack(Mix(shade, {120, 200, 50}, 0.5f), 0);
    // Seed and threshold must match the tip test above, or shadows would part from their tips. Row
    // 0 looks at row 127.
    if (Unit(Hash(x, Wrap(y - 1), 12)) < 0.07f) return Pack(Mix(shade, {20, 50, 10}, 0.3f), 0);
    return Pack(shade, Unit(speck >> 3) * 16 - 8);
}

// A flower sits in some of the 16-pixel squares, somewhere inside it: a petal cross round a centre.
// Blue and violet, soft enough that the meadow stays the brightest thing on it.
uint32_t FlowerPixel(int x, int y) {
    static constexpr uint32_t kPetals[] = {0x786ED2, 0x6E96E6, 0x9070C0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx && dy) continue;
            const int px = Wrap(x - dx), py = Wrap(y - dy);
            const uint32_t square = Hash(px / 16, py / 16, 21);
            if (Unit(square) > 0.3f) continue;
            // The centre lies 3 to 10 pixels into its square, so petals reach 2 to 11 and never
            // cross into the next one.
            const int fx = px / 16 * 16 + 3 + int(square >> 4 & 7),
                      fy = py / 16 * 16 + 3 + int(square >> 8 & 7);
            if (px != fx || py != fy) continue;
            return dx || dy ? kPetals[(square >> 12) % 3] : 0x8C7828;
        }
    return MeadowPixel(x, y);
}

// Pebbles of two or three pixels across on patchy brown earth.
uint32_t EarthPixel(int x, int y) {
    const Rgb shade = Mix({104, 78, 50}, {146, 112, 74}, Patches(x, y, 31));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            // Pebbles may sit on a square's edge, so wrapping matters: one centred at x = 127 also
            // colours x = 0.
            const int px = Wrap(x - dx), py = Wrap(y - dy);
            const uint32_t square = Hash(px / 8, py / 8, 32);
            if (Unit(square) > 0.3f) continue;
            if (px % 8 == int(square >> 4 & 7) && py % 8 == int(square >> 8 & 7) && dx * dx + dy * dy <= 1)
                return Pack(Mix({150, 146, 136}, {90, 86, 80}, float(dy + 1) / 2), 0);
        }
    return Pack(shade, Unit(Hash(x, y, 33)) * 20 - 10);
}

}  // namespace

// The period must be a multiple of the cell and no smaller, or the lattice does not close. With
// 128 and 8, x = 127 lies between points 15 and 16, and 16 wraps to 0.
float TilingNoise(float x, float y, int period, int cell, uint32_t seed) {
    const int lattice = period / cell;
    const float gx = x / float(cell), gy = y / float(cell);
    const int x0 = int(std::floor(gx)), y0 = int(std::floor(gy));
    const auto smooth = [](float t) { return t * t * (3 - 2 * t); };
    const float tx = smooth(gx - float(x0)), ty = smooth(gy - float(y0));
    const auto at = [&](int i, int j) {
        return Unit(Hash((i % lattice + lattice) % lattice, (j % lattice + lattice) % lattice, seed));
    };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

// FieldGround uses the enum's values as indices into its texture list, so both orders must agree.
const char* DemoGroundTextureName(DemoGround ground) {
    switch (ground) {
        case DemoGround::Flowers: return "demo\\meadow_flowers.bmp";
        case DemoGround::Earth: return "demo\\earth.bmp";
        case DemoGround::Meadow: break;
    }
    return "demo\\meadow.bmp";
}

std::vector<uint32_t> DemoGroundPixels(DemoGround ground) {
    uint32_t (*paint)(int, int) = ground == DemoGround::Flowers ? FlowerPixel
                                  : ground == DemoGround::Earth ? EarthPixel
                                                                : MeadowPixel;
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) pixels.push_back(paint(x, y));
    return pixels;
}

std::vector<std::pair<std::string, std::string>> DemoGroundTextureFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    // A new ground must be added here too, or its picture is not written.
    for (DemoGround ground : {DemoGround::Meadow, DemoGround::Flowers, DemoGround::Earth})
        files.emplace_back(std::string("data\\texture\\") + DemoGroundTextureName(ground),
                           WriteBmp24(kSide, kSide, DemoGroundPixels(ground)));
    return files;
}
