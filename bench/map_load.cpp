// Loading a 400 x 400 cell map (altitude, ground and world files) and a million height queries,
// each next to a textbook doing the same. Loading: both read the three files whole and take every
// field, little-endian and bounds-checked, into the map's records (cells, texture names, light map
// indices and blocks, surfaces, cubes, the world's header, models, sounds, effects and quad tree);
// the textbook readers are plain structs filled by a cursor over an fread buffer. Queries: both
// interpolate the cell's four corner heights bilinearly, the textbook over a bare array.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "res/altitude_res.h"
#include "res/ground_res.h"
#include "res/world_res.h"
#include "support/byte_cursor.h"
#include "support/common/temp_dir.h"
#include "writers/altitude_writer.h"
#include "writers/file_output.h"
#include "writers/ground_writer.h"
#include "writers/world_writer.h"

namespace {

constexpr int kCells = 400;  // altitude cells of 5 a side
constexpr int kCubes = 200;  // ground cubes of 10 a side: the same 2000 x 2000 units
constexpr int kQueries = 1000000;
// The order is shared: the files written in GetMap, the textbook's readers and the names put into
// the world file all go by these indices, 0 altitude, 1 ground, 2 world.
const char* const kNames[] = {"bench.gat", "bench.gnd", "bench.rsw"};

// Heights stay within -20 to 20. They depend on the position alone, so neighbouring cells get
// equal heights at the corners they share.
float Terrain(float x, float z) { return 20.0f * std::sin(x * 0.01f) * std::cos(z * 0.013f); }

AltitudeMap MakeAltitude() {
    AltitudeMap map = FlatAltitude(kCells, kCells);
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column) {
            // The map is centred on the origin: column 0 starts at -1000 and column 399 at 995,
            // its far edge being 1000. BM_BareBilinear undoes this mapping.
            const float x = column * 5.0f - 1000, z = row * 5.0f - 1000;
            // Corner order is near, +x, +z, then both. The bare interpolation depends on it. One
            // cell in eleven gets type 1.
            map.cells[row * kCells + column] = {
                {Terrain(x, z), Terrain(x + 5, z), Terrain(x, z + 5), Terrain(x + 5, z + 5)},
                (row * 7 + column) % 11 == 0 ? 1 : 0};
        }
    return map;
}

GroundMap MakeGround() {
    GroundMap map = FlatGround(kCubes, kCubes, "t0.bmp");
    // A fixed seed, so every run builds the same light maps.
    std::mt19937 rng(3);
    // Starts at 1 because t0.bmp was given to FlatGround. The surfaces below use texture indices 0
    // to 39, and the textbook reader refuses an index with no texture behind it.
    for (int i = 1; i < 40; ++i) map.textures.push_back("t" + std::to_string(i) + ".bmp");
    map.lightmaps.resize(2000);
    // The mask clears the low three bits, which leaves multiples of 8 from 0 to 248.
    for (GroundLightmap& lightmap : map.lightmaps)
        for (uint8_t& value : lightmap) value = static_cast<uint8_t>(rng() & 0xF8);
    map.surfaces.resize(8000);
    // Textures and light maps are shared: over 8000 surfaces each of the 40 textures is used 200
    // times and each of the 2000 light maps four times.
    for (size_t i = 0; i < map.surfaces.size(); ++i) {
        map.surfaces[i].texture = static_cast<int16_t>(i % 40);
        map.surfaces[i].lightmap = static_cast<uint16_t>(i % 2000);
    }
    for (size_t i = 0; i < map.cubes.size(); ++i) map.cubes[i].top = static_cast<int32_t>(i % 8000);
    return map;
}

WorldMap MakeWorld() {
    WorldMap map;
    map.groundFile = kNames[1];
    map.attrFile = kNames[0];
    for (int i = 0; i < 600; ++i) {
        WorldModel model;
        model.name = "model" + std::to_string(i);
        // Only 50 different file names, so each is shared by 12 of the 600 models.
        model.fileName = "props\\prop" + std::to_string(i % 50) + ".rsm";
        map.objects.push_back(model);
    }
    for (int i = 0; i < 60; ++i) map.objects.push_back(WorldSound{});
    for (int i = 0; i < 60; ++i) map.objects.push_back(WorldEffect{});
    map.quadTree = BuildQuadTreeValues(-1000, 1000, -1000, 1000, -50, 50);
    return map;
}

struct BenchMap {
    std::string folder;
    // Size of the three files together. It sizes the textbook's read buffer and gives both load
    // benchmarks their byte rate.
    size_t bytes = 0;
    std::vector<float> corners;  // the altitude cells' corner heights, bare
    std::vector<std::pair<float, float>> points;
};

// Written once into a temporary game folder, which becomes the working folder.
const BenchMap& GetMap() {
    static const BenchMap map = [] {
        BenchMap m;
        // Static, so the folder outlives this lambda; the benchmarks read from it later.
        static const testing_support::TempDir scratch("bench-map");
        m.folder = scratch.path();
        const AltitudeMap altitude = MakeAltitude();
        const std::string files[] = {WriteAltitude(altitude), WriteGround(MakeGround()),
                                     WriteWorld(MakeWorld())};
        for (int i = 0; i < 3; ++i) {
            WriteWholeFile(m.folder + "/data/" + kNames[i], files[i]);
            m.bytes += files[i].size();
        }
        // The game's loaders get bare names and depend on the working folder, so this must come
        // before any Load. The textbook opens its files by their path under the folder.
        std::filesystem::current_path(m.folder);
        // Four floats per cell in row order, so cell i starts at corners[4 * i].
        for (const AltitudeCell& cell : altitude.cells) m.corners.insert(m.corners.end(), cell.h, cell.h + 4);
        // Seeded and drawn once, so both height benchmarks ask for the same points in the same
        // order.
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> coordinate(-1010.0f, 1010.0f);  // a few just outside
        for (int i = 0; i < kQueries; ++i) m.points.emplace_back(coordinate(rng), coordinate(rng));
        return m;
    }();
    return map;
}

void BM_LoadMap(benchmark::State& state) {
    const BenchMap& map = GetMap();
    for (auto _ : state) {
        // New objects on each pass, so allocating and freeing the records is part of the time, as
        // it is for the textbook's BareMap.
        C3dAttr attr;
        CGndRes gnd;
        C3dWorldRes world;
        if (!attr.Load(kNames[0]) || !gnd.Load(kNames[1]) || !world.Load(kNames[2]))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(attr.m_cells.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * map.bytes));
}
BENCHMARK(BM_LoadMap)->Unit(benchmark::kMillisecond);

struct BareCell {
    float h[4];
    int32_t type;
};
struct BareSurface {
    float u[4], v[4];
    uint16_t texture, lightmap;
    uint8_t colour[4];
};
struct BareCube {
    float h[4];
    int32_t top, front, side;
};
struct BareModel {
    std::string name, fileName, nodeName;
    int32_t animType, blockType;
    float animSpeed, position[3], rotation[3], scale[3];
};
struct BareSound {
    std::string name, waveName;
    float position[3], volume, range, cycle;
    int32_t width, height;
};
struct BareEffect {
    std::string name;
    float position[3], interval, params[4];
    int32_t effectId;
};
struct BareMap {
    std::vector<BareCell> cells;
    std::vector<std::string> textures;
    // Four block numbers per light map. Stays empty for ground files of minor version 7, which
    // hold whole light maps instead.
    std::vector<std::array<int32_t, 4>> lightmapIndex;
    // Raw bytes, 256 per light map in minor version 7 and 40 per shared block otherwise.
    std::vector<uint8_t> blocks;
    std::vector<BareSurface> surfaces;
    std::vector<BareCube> cubes;
    std::string worldName, groundFile, attrFile, sourceFile;
    float water[4], light[6];
    int32_t waterType, waterCycle, lightAngles[2], bounds[4];
    std::vector<BareModel> models;
    std::vector<BareSound> sounds;
    std::vector<BareEffect> effects;
    std::vector<std::array<float, 12>> quadTree;
};

bool ReadBareAltitude(Cursor in, BareMap& map) {
    // Take has already moved the cursor past the tag, hence the step back by 4. A file too short
    // for the tag is refused before memcmp looks at it.
    if (!in.Take(4) || std::memcmp(in.at - 4, "DPAT", 4) != 0) return false;
    in.Take(2);
    const int32_t width = in.I32(), height = in.I32();
    if (width < 0 || height < 0 || !in.Fits(int32_t(int64_t(width) * height), 20)) return false;
    map.cells.resize(size_t(width) * size_t(height));
    for (BareCell& cell : map.cells) {
        in.Floats(cell.h, 4);
        cell.type = in.I32();
    }
    return in.ok;
}

bool ReadBareGround(Cursor in, BareMap& map) {
    if (!in.Take(4) || std::memcmp(in.at - 4, "DPGN", 4) != 0) return false;
    // Only the minor version is kept, as it decides the light map layout below.
    in.U8();
    const uint8_t minor = in.U8();
    // The size comes early, but the cubes it counts are the last thing read, after the surfaces.
    const int32_t width = in.I32(), height = in.I32();
    in.F32();
    const int32_t textures = in.I32(), nameLength = in.I32();
    // The name length serves as an element size, so it is checked first: names of zero bytes would
    // let any texture count fit.
    if (nameLength < 1 || !in.Fits(textures, size_t(nameLength))) return false;
    map.textures.resize(size_t(textures));
    for (std::string& name : map.textures) name = in.Text(size_t(nameLength));
    const int32_t lightmaps = in.I32();
    // Twelve bytes that the bare map does not keep.
    in.Take(12);
    if (minor == 7) {
        if (!in.Fits(lightmaps, 256)) return false;
        const uint8_t* raw = in.Take(size_t(lightmaps) * 256);
        map.blocks.assign(raw, raw + size_t(lightmaps) * 256);
    } else {
        // Sixteen bytes are four 32-bit block numbers. Checking before the resize refuses a count
        // the remaining bytes cannot hold before memory is taken for it.
        if (!in.Fits(lightmaps, 16)) return false;
        map.lightmapIndex.resize(size_t(lightmaps));
        for (auto& index : map.lightmapIndex)
            for (int32_t& block : index) block = in.I32();
        const int32_t blocks = in.I32();
        if (!in.Fits(blocks, 40)) return false;
        const uint8_t* raw = in.Take(size_t(blocks) * 40);
        map.blocks.assign(raw, raw + size_t(blocks) * 40);
        // The block numbers come before the block count in the file, so they can only be checked
        // now. With 10 blocks, 0 to 9 pass and 10 or -1 is refused.
        for (const auto& index : map.lightmapIndex)
            for (int32_t block : index)
                if (block < 0 || block >= blocks) return false;
    }
    const int32_t surfaces = in.I32();
    // A surface is 40 bytes: eight floats, two 16-bit indices and four colour bytes.
    if (!in.Fits(surfaces, 40)) return false;
    map.surfaces.resize(size_t(surfaces));
    for (BareSurface& surface : map.surfaces) {
        in.Floats(surface.u, 4);
        in.Floats(surface.v, 4);
        surface.texture = in.U16();
        surface.lightmap = in.U16();
        for (uint8_t& c : surface.colour) c = in.U8();
        // With 40 textures, 39 is the last index accepted. The field is unsigned, so a stored -1
        // reads as 65535 and is refused too.
        if (surface.texture >= textures) return false;
    }
    if (width < 0 || height < 0 || !in.Fits(int32_t(int64_t(width) * height), 28)) return false;
    // Each cube is 28 bytes, four heights and three surface indices, so the bench's 200 x 200
    // cubes take 1,120,000 bytes.
    map.cubes.resize(size_t(width) * size_t(height));
    for (BareCube& cube : map.cubes) {
        in.Floats(cube.h, 4);
        cube.top = in.I32();
        cube.front = in.I32();
        cube.side = in.I32();
    }
    return in.ok;
}

// The bench's world files are of version 2.1: every field of the header is there.
bool ReadBareWorld(Cursor in, BareMap& map) {
    if (!in.Take(4) || std::memcmp(in.at - 4, "DPSW", 4) != 0) return false;
    const uint8_t major = in.U8(), minor = in.U8();
    if (major != 2 || minor != 1) return false;
    map.worldName = in.Text(40);
    map.groundFile = in.Text(40);
    map.attrFile = in.Text(40);
    map.sourceFile = in.Text(40);
    // The water type sits between the first water value and the other three, so the array is
    // filled in two steps.
    map.water[0] = in.F32();
    map.waterType = in.I32();
    in.Floats(map.water + 1, 3);
    map.waterCycle = in.I32();
    map.lightAngles[0] = in.I32();
    map.lightAngles[1] = in.I32();
    in.Floats(map.light, 6);
    in.Take(4);
    for (int32_t& b : map.bounds) b = in.I32();
    const int32_t objects = in.I32();
    // Objects differ in size, so this tests only the least each one needs, its four-byte type.
    if (!in.Fits(objects, 4)) return false;
    // The count may still promise more than the file holds; testing in.ok ends the loop at the
    // first short read instead of adding empty records.
    for (int32_t i = 0; i < objects && in.ok; ++i) {
        switch (in.I32()) {
            case 1: {
                // The reference is used only within this case, since a later emplace_back may move
                // the vector's elements. A model is 248 bytes after its type.
                BareModel& m = map.models.emplace_back();
                m.name = in.Text(40);
                m.animType = in.I32();
                m.animSpeed = in.F32();
                m.blockType = in.I32();
                m.fileName = in.Text(80);
                m.nodeName = in.Text(80);
                in.Floats(m.position, 3);
                in.Floats(m.rotation, 3);
                in.Floats(m.scale, 3);
                break;
            }
            // Not kept, but its 108 bytes must be stepped over so that the next type is read from
            // the right place.
            case 2: in.Take(108); break;
            case 3: {
                BareSound& s = map.sounds.emplace_back();
                s.name = in.Text(80);
                s.waveName = in.Text(80);
                in.Floats(s.position, 3);
                s.volume = in.F32();
                s.width = in.I32();
                s.height = in.I32();
                s.range = in.F32();
                s.cycle = in.F32();
                break;
            }
            case 4: {
                BareEffect& e = map.effects.emplace_back();
                e.name = in.Text(80);
                in.Floats(e.position, 3);
                e.effectId = in.I32();
                e.interval = in.F32();
                in.Floats(e.params, 4);
                break;
            }
            default: break;
        }
    }
    // The tree has no count in the file: 1365 is 1 + 4 + 16 + 64 + 256 + 1024, six levels of a
    // full quad tree, each node 12 floats or 48 bytes.
    if (!in.Fits(1365, 48)) return false;
    map.quadTree.resize(1365);
    for (auto& node : map.quadTree) in.Floats(node.data(), 12);
    return in.ok;
}

void BM_TextbookLoadMap(benchmark::State& state) {
    const BenchMap& map = GetMap();
    // Large enough for any one of the files, and allocated once outside the timed loop.
    std::vector<uint8_t> buffer(map.bytes);
    bool (*const readers[])(Cursor, BareMap&) = {ReadBareAltitude, ReadBareGround, ReadBareWorld};
    for (auto _ : state) {
        // Fresh on each pass: the object lists are appended to, so a reused map would gather the
        // models of every pass.
        BareMap bare;
        for (int i = 0; i < 3; ++i) {
            FILE* file = std::fopen((map.folder + "/data/" + kNames[i]).c_str(), "rb");
            if (!file) return state.SkipWithError("open failed");
            const size_t size = std::fread(buffer.data(), 1, buffer.size(), file);
            std::fclose(file);
            // The cursor ends at the bytes actually read, not at the end of the larger buffer,
            // which may still hold the previous file's data.
            if (!readers[i](Cursor{buffer.data(), buffer.data() + size}, bare))
                return state.SkipWithError("the textbook reader refused the file");
        }
        benchmark::DoNotOptimize(bare.cells.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * map.bytes));
}
BENCHMARK(BM_TextbookLoadMap)->Unit(benchmark::kMillisecond);

void BM_GetHeight(benchmark::State& state) {
    const BenchMap& map = GetMap();
    C3dAttr attr;
    // Loaded before the loop, so only the queries are timed.
    if (!attr.Load(kNames[0])) state.SkipWithError("load failed");
    for (auto _ : state) {
        float sum = 0;
        for (const auto& [x, z] : map.points) sum += attr.GetHeight(x, z);
        // Using the sum keeps the compiler from dropping the queries.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kQueries));
}
BENCHMARK(BM_GetHeight)->Unit(benchmark::kMillisecond);

// The textbook interpolation over a bare array of corner heights, with only the bounds test.
void BM_BareBilinear(benchmark::State& state) {
    const BenchMap& map = GetMap();
    const float* corners = map.corners.data();
    for (auto _ : state) {
        float sum = 0;
        for (const auto& [x, z] : map.points) {
            const float fx = (x + 1000.0f) / 5.0f, fz = (z + 1000.0f) / 5.0f;
            // Written as a negation so that a NaN is skipped as well. The lower bound is -1
            // because the cast below truncates towards zero: x = -1002 gives fx = -0.4, which
            // lands in column 0 with tx = -0.4 and extends that cell's slope outwards.
            if (!(fx > -1.0f && fx < kCells && fz > -1.0f && fz < kCells)) continue;
            const int column = static_cast<int>(fx), row = static_cast<int>(fz);
            // For x = 2, z = -998, fx is 200.4 and fz 0.4, so column 200 of row 0 starts at float
            // 800.
            const float* h = corners + (row * kCells + column) * 4;
            const float tx = fx - column, tz = fz - row;
            // First along z on the cell's two sides, then along x between them. Corners 0, 10, 20,
            // 30 with tx = 0.4 and tz = 0.5 give a = 10, b = 20 and a height of 14.
            const float a = h[0] + (h[2] - h[0]) * tz, b = h[1] + (h[3] - h[1]) * tz;
            sum += a + tx * (b - a);
        }
        benchmark::DoNotOptimize(sum);
    }
    // Skipped points count too, as they do in BM_GetHeight, so the two rates compare directly.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kQueries));
}
BENCHMARK(BM_BareBilinear)->Unit(benchmark::kMillisecond);

}  // namespace
