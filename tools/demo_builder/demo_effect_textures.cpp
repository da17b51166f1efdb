// The demo data's effect textures.
#include "demo_effect_textures.h"

#include <cmath>
#include <cstdint>

#include "writers/bmp_writer.h"
#include "writers/numbered_strip_writer.h"
#include "writers/tga_writer.h"

namespace {

constexpr uint16_t kRingSide = 32;

uint32_t RingShade(uint32_t colour, float level) {
    const auto channel = [&](int shift) { return uint32_t(float(colour >> shift & 0xFF) * level) << shift; };
    return 0xFF000000 | channel(16) | channel(8) | channel(0);
}

// A band across the picture: bright along its middle row, fading to black at both edges.
std::string RingBand(uint32_t colour) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kRingSide; ++y)
        for (int x = 0; x < kRingSide; ++x)
            pixels.push_back(RingShade(colour, 1.0f - std::fabs(float(2 * y + 1 - kRingSide)) / kRingSide));
    return WriteTga(kRingSide, kRingSide, pixels, 32, false);
}

// A soft rim of a circle, for the floor decals, the flat rings and the bubbles.
std::string RingRim(uint32_t colour, float radius) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kRingSide; ++y)
        for (int x = 0; x < kRingSide; ++x) {
            const float d =
                std::hypot(float(2 * x + 1 - kRingSide), float(2 * y + 1 - kRingSide)) / kRingSide;
            pixels.push_back(RingShade(colour, std::fmax(0.0f, 1.0f - 6 * std::fabs(d - radius))));
        }
    return WriteTga(kRingSide, kRingSide, pixels, 32, false);
}

// A glow of the colour, full at the centre and gone at the rim, on black for additive drawing.
std::vector<uint32_t> GlowPixels(uint32_t colour) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kRingSide; ++y)
        for (int x = 0; x < kRingSide; ++x) {
            const float d =
                std::hypot(float(2 * x + 1 - kRingSide), float(2 * y + 1 - kRingSide)) / kRingSide;
            pixels.push_back(RingShade(colour, std::fmax(0.0f, 1.0f - d)));
        }
    return pixels;
}

std::string OrbGlow(uint32_t colour) { return WriteBmp24(kRingSide, kRingSide, GlowPixels(colour)); }

// A glow with its alpha, for the lens flashes, the glow rings and the mist.
std::string GlowPicture(uint32_t colour) {
    return WriteTga(kRingSide, kRingSide, GlowPixels(colour), 32, false);
}

// A soft puff of the colour on a clear ground, its alpha falling from the centre to the rim: for the
// pictures drawn through their alpha, which a glow on black would turn into a dark square.
std::string PuffPicture(uint32_t colour) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kRingSide; ++y)
        for (int x = 0; x < kRingSide; ++x) {
            const float d =
                std::hypot(float(2 * x + 1 - kRingSide), float(2 * y + 1 - kRingSide)) / kRingSide;
            pixels.push_back(uint32_t(std::fmax(0.0f, 1.0f - d) * 255.0f) << 24 | colour);
        }
    return WriteTga(kRingSide, kRingSide, pixels, 32, false);
}

// A blind player's view, one quarter of it: clear around the corner at the player, closing to opaque
// towards the far sides; the effect draws it almost black.
std::string BlindView() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kRingSide; ++y)
        for (int x = 0; x < kRingSide; ++x) {
            const float d = std::hypot(float(x) + 0.5f, float(y) + 0.5f) / kRingSide;
            const float alpha = std::fmin(1.0f, std::fmax(0.0f, (d - 0.35f) / 0.5f));
            pixels.push_back(uint32_t(alpha * 255.0f) << 24 | 0xFFFFFF);
        }
    return WriteTga(kRingSide, kRingSide, pixels, 32, false);
}

// A status icon: a disc of the colour with a pale rim on a clear ground, 16 pixels across.
std::string StatusIconPicture(uint32_t colour) {
    constexpr int kSide = 16;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float d = std::hypot(float(2 * x + 1 - kSide), float(2 * y + 1 - kSide)) / kSide;
            pixels.push_back(d > 1.0f ? 0x00000000u : d > 0.8f ? 0xFFF0F0F0u : 0xFF000000u | colour);
        }
    return WriteTga(kSide, kSide, pixels, 32, false);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoEffectTextureFiles() {
    const std::string folder = "data\\texture\\effect\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {folder + "numbered_wall.bmp", WriteNumberedStrip(512, 32)},
        {folder + "ring_blue.tga", RingBand(0x6080FF)},
        {folder + "ring_white.tga", RingBand(0xE0FFE0)},
        {folder + "alpha_down.tga", RingBand(0xC0E0C0)},
        {folder + "hero_005.tga", RingBand(0x304868)},
        {folder + "cloud11.tga", RingBand(0xFFC0A0)},
        {folder + "storm2.tga", RingBand(0x4050FF)},
        {folder + "cir0002.tga", RingRim(0x8090FF, 0.8f)},
        {folder + "emp shock.tga", RingRim(0xA0B0FF, 0.6f)},
        // The guide's bolt volley: its pale streaks, and the shards and puff of their hits.
        {folder + "ice_dart.tga", RingBand(0xC0E8FF)},
        {folder + "ice.tga", RingRim(0xD0F0FF, 0.5f)},
        {folder + "smoke.tga", PuffPicture(0xB0B0B0)},
        // The orbiting orbs by kind, their cores, and the fog that circles instead.
        {folder + "FireOrb.bmp", OrbGlow(0xFF7030)},
        {folder + "LightningOrb.bmp", OrbGlow(0xF0F070)},
        {folder + "WaterOrb.bmp", OrbGlow(0x4090FF)},
        {folder + "StoneOrb.bmp", OrbGlow(0xB09070)},
        {folder + "thunder_center.bmp", OrbGlow(0xFFFFFF)},
        {folder + "fog1.tga", RingRim(0x808890, 0.3f)},
        // The low mist the test server lets settle over the map: three puffs of slightly different
        // greys, dim, so that forty of them overlapping stay see-through.
        {folder + "cloud1.tga", GlowPicture(0x303438)},
        {folder + "cloud2.tga", GlowPicture(0x34383C)},
        {folder + "cloud4.tga", GlowPicture(0x383C40)},
        // The weapon hits' lens flashes and the glow rings of the hit swirl.
        {folder + "lens1.tga", GlowPicture(0xFFFFF0)},
        {folder + "lens2.tga", GlowPicture(0xC0E0FF)},
        {folder + "alpha_center.tga", GlowPicture(0xFFE8A0)},
        // The blind player's view.
        {folder + "fullb.tga", BlindView()},
        // The status icons' second picture.
        {folder + "white02.bmp", WriteBmp24(8, 8, std::vector<uint32_t>(64, 0xFFFFFF))},
        {folder + "demo_state_sun.tga", StatusIconPicture(0xE0A020)},
        {folder + "demo_state_leaf.tga", StatusIconPicture(0x40B050)},
        {folder + "demo_state_wave.tga", StatusIconPicture(0x3070D0)},
        // The demo skill's picture, which the skill-picture effects show.
        {"data\\texture\\유저인터페이스\\item\\DEMO_BASICS.bmp",
         WriteBmp24(8, 8, std::vector<uint32_t>(64, 0xC08040))},
    };
    const char* decals[] = {"hero_011", "hero_001", "hero_021", "hero_002", "hero_031", "hero_003"};
    for (int i = 0; i < 6; ++i)
        files.emplace_back(folder + decals[i] + ".tga", RingRim(0xE0B040, 0.35f + 0.1f * float(i)));
    for (int i = 1; i <= 27; ++i) {
        const std::string number = (i < 10 ? "0" : "") + std::to_string(i);
        files.emplace_back(folder + "W_bubble" + number + ".tga", RingRim(0x90B0FF, 0.2f + 0.02f * float(i)));
    }
    return files;
}
