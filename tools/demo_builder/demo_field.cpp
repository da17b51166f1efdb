// The demo data's game map "demo_field": a wide grass field with pillars near the player's start
// and far from it, and a pond beside the start.
#include "demo_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "demo_ground_textures.h"
#include "demo_models.h"
#include "writers/altitude_writer.h"
#include "writers/bmp_writer.h"
#include "writers/ground_writer.h"
#include "writers/jpg_writer.h"
#include "writers/tga_writer.h"
#include "writers/wave_writer.h"

namespace {

// 800 x 800 world units: 80 x 80 ground cubes of 10 and 160 x 160 altitude cells of 5. A player
// starting at the middle cell (80, 80) stands at (2.5, 2.5).
constexpr int32_t kFieldCubes = 80;
constexpr float kFieldHalf = 400.0f;

// Pillars every 100 units from -350 to 350 in x and z: twelve stand within 200 units of the
// middle and are made while the map loads, the other 52 are left to the loading thread.
// A round hollow 60 units across just before the start, clear of the pillars; heights grow downward, so the
// bed lies at +8 and the water 3 units under the grass.
constexpr float kPondX = 0.0f, kPondZ = -40.0f, kPondRadius = 30.0f, kPondDepth = 8.0f, kPondLevel = 3.0f;
// The pond's murmur, heard from its edge while the player stands near.
constexpr const char* kPondWave = "demo_pond.wav";

float PondDepthAt(float x, float z) {
    const float distance = std::hypot(x - kPondX, z - kPondZ);
    return std::clamp((kPondRadius - distance) / 2, 0.0f, kPondDepth);
}

// The four corner heights of square n of a grid `across` squares wide, each `size` units.
void SetPondCorners(float h[4], int32_t across, float size, size_t n) {
    const auto column = static_cast<int32_t>(n % static_cast<size_t>(across));
    const auto row = static_cast<int32_t>(n / static_cast<size_t>(across));
    const float x0 = static_cast<float>(column - across / 2) * size,
                z0 = static_cast<float>(row - across / 2) * size;
    h[0] = PondDepthAt(x0, z0), h[1] = PondDepthAt(x0 + size, z0);
    h[2] = PondDepthAt(x0, z0 + size), h[3] = PondDepthAt(x0 + size, z0 + size);
}

// What covers cube (i, j): earth on the pond's bed and bank, flowers where a slow noise rises,
// meadow elsewhere.
DemoGround FieldGroundAt(int32_t i, int32_t j) {
    const float x = (static_cast<float>(i - kFieldCubes / 2) + 0.5f) * 10,
                z = (static_cast<float>(j - kFieldCubes / 2) + 0.5f) * 10;
    if (std::hypot(x - kPondX, z - kPondZ) < kPondRadius + 4) return DemoGround::Earth;
    const float bloom = TilingNoise(static_cast<float>(i), static_cast<float>(j), kFieldCubes, 8, 7);
    return bloom > 0.65f ? DemoGround::Flowers : DemoGround::Meadow;
}

GroundMap FieldGround() {
    GroundMap ground = FlatGround(kFieldCubes, kFieldCubes, DemoGroundTextureName(DemoGround::Meadow));
    ground.textures = {DemoGroundTextureName(DemoGround::Meadow), DemoGroundTextureName(DemoGround::Flowers),
                       DemoGroundTextureName(DemoGround::Earth)};
    // Bright light maps that add no colour of their own, so the grass shows in its colours.
    ground.lightmaps[0].fill(0);
    std::fill_n(ground.lightmaps[0].begin(), 64, uint8_t{0xF8});
    // A top face of its own for every cube, as the ground takes each face's corners from its cube;
    // each picture spans 4 x 4 cubes, so its pattern repeats every 40 units rather than every cube.
    ground.surfaces.assign(ground.cubes.size(), ground.surfaces[0]);
    for (size_t n = 0; n < ground.cubes.size(); ++n) {
        const auto i = static_cast<int32_t>(n % kFieldCubes), j = static_cast<int32_t>(n / kFieldCubes);
        GroundFileSurface& surface = ground.surfaces[n];
        surface.texture = static_cast<int16_t>(FieldGroundAt(i, j));
        const float u0 = static_cast<float>(i % 4) / 4, v0 = static_cast<float>(j % 4) / 4;
        surface.u[0] = surface.u[2] = u0, surface.u[1] = surface.u[3] = u0 + 0.25f;
        surface.v[0] = surface.v[1] = v0, surface.v[2] = surface.v[3] = v0 + 0.25f;
        ground.cubes[n].top = static_cast<int32_t>(n);
        SetPondCorners(ground.cubes[n].h, kFieldCubes, 10, n);
    }
    return ground;
}

AltitudeMap FieldAltitude() {
    const int32_t cells = 2 * kFieldCubes;
    AltitudeMap altitude = FlatAltitude(cells, cells);
    for (size_t n = 0; n < altitude.cells.size(); ++n) SetPondCorners(altitude.cells[n].h, cells, 5, n);
    return altitude;
}

// The 32 frames of water type 0: blue ripples that drift a little each frame.
std::vector<std::pair<std::string, std::string>> WaterImages() {
    std::vector<std::pair<std::string, std::string>> files;
    for (int frame = 0; frame < 32; ++frame) {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const auto ripple = static_cast<uint32_t>(24 + 24 * std::sin((x + y + frame) * 0.39f));
                pixels.push_back((30 + ripple / 2) << 16 | (90 + ripple) << 8 | (170 + ripple));
            }
        char name[64];
        std::snprintf(name, sizeof name, "data\\texture\\워터\\water0%02d.jpg", frame);
        files.emplace_back(name, WriteJpg(32, 32, pixels, 90));
    }
    return files;
}

// The cell marker: a bright frame, clear inside.
std::string GridImage() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            pixels.push_back(x < 3 || y < 3 || x > 28 || y > 28 ? 0xFFFFFFFF : 0x00000000);
    return WriteTga(32, 32, pixels, 32, false);
}

std::string FieldWorld() {
    WorldMap world = DemoSquareWorld("demo_field", kFieldHalf);
    world.waterLevel = kPondLevel;
    world.waterType = 0;
    world.waveHeight = 0.5f;
    world.waveSpeed = 2;
    world.wavePitch = 50;
    world.waterTextureCycle = 3;
    WorldSound pond;
    pond.name = "pond";
    pond.waveName = kPondWave;
    pond.position[0] = kPondX;
    pond.position[2] = kPondZ;
    pond.width = pond.height = static_cast<int32_t>(2 * kPondRadius);
    pond.range = 20;
    pond.cycle = 3;
    world.objects.push_back(pond);
    // A glimmer by the pond that the effect manager leaves to an emitter object, every 2 seconds.
    WorldEffect glimmer;
    glimmer.name = "glimmer";
    glimmer.position[0] = kPondX + 20;
    glimmer.position[2] = kPondZ + 20;
    glimmer.effectId = 47;
    glimmer.interval = 80;
    world.objects.push_back(glimmer);
    // Chimney smoke north-west of the pond, placed once and left for the map's life; near enough to
    // the start that it rises inside the first view, left of the guide.
    WorldEffect smoke;
    smoke.name = "smoke";
    smoke.position[0] = kPondX - 35;
    smoke.position[2] = kPondZ + 22;
    smoke.effectId = 44;
    world.objects.push_back(smoke);
    // A mist emitter and a paw print north-west of the start, both set up by the field's effect-tool
    // script; west of the guide, so his casts stay the only change above him.
    WorldEffect mist;
    mist.name = "mist";
    mist.position[0] = -45;
    mist.position[2] = 25;
    mist.effectId = 974;
    world.objects.push_back(mist);
    WorldEffect paw;
    paw.name = "paw";
    paw.position[0] = -25;
    paw.position[2] = 40;
    paw.effectId = 1039;
    world.objects.push_back(paw);
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column)
            world.objects.push_back(DemoPillar(-350.0f + 100.0f * static_cast<float>(column),
                                               -350.0f + 100.0f * static_cast<float>(row)));
    }
    return WriteWorld(world);
}

// The mini-map picture: the field in muted green, the pond a blue disc below its middle.
std::string FieldMiniMap() {
    constexpr int32_t kSide = 128;
    std::vector<uint32_t> pixels;
    for (int32_t y = 0; y < kSide; ++y)
        for (int32_t x = 0; x < kSide; ++x) {
            const int32_t dx = x - kSide / 2, dy = y - (kSide / 2 + 6);
            pixels.push_back(dx * dx + dy * dy < 25 ? 0x3C6EAAu : 0x5A8040u);
        }
    return WriteBmp24(kSide, kSide, pixels);
}

}  // namespace

WorldMap DemoSquareWorld(const std::string& name, float half) {
    WorldMap world;
    world.groundFile = name + ".gnd";
    world.attrFile = name + ".gat";
    world.sourceFile = name + ".src";
    const auto bound = static_cast<int32_t>(half);
    world.bounds[0] = world.bounds[2] = -bound;
    world.bounds[1] = world.bounds[3] = bound;
    // Heights grow downward: from the pillars' tops to the pond's bed.
    world.quadTree = BuildQuadTreeValues(-half, half, -half, half, -100, 10);
    return world;
}

WorldModel DemoPillar(float x, float z) {
    WorldModel pillar;
    pillar.name = "pillar";
    pillar.fileName = kDemoPillarModel;
    pillar.nodeName = "pillar";
    pillar.position[0] = x;
    pillar.position[2] = z;
    return pillar;
}

std::vector<std::pair<std::string, std::string>> DemoFieldFiles() {
    std::vector<std::pair<std::string, std::string>> files = {
        {"data\\demo_field.rsw", FieldWorld()},
        {"data\\demo_field.gnd", WriteGround(FieldGround())},
        {"data\\demo_field.gat", WriteAltitude(FieldAltitude())},
        {"data\\texture\\grid.tga", GridImage()},
        {"data\\texture\\유저인터페이스\\map\\demo_field.bmp", FieldMiniMap()},
        {std::string("data\\wav\\") + kPondWave, WriteToneWave({}, 400)}};
    for (auto& file : WaterImages()) files.push_back(std::move(file));
    return files;
}
