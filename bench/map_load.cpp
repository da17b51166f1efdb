// Loading a 400 x 400 cell map (altitude, ground and world files) and a million height queries,
// each next to its floor: a plain fread of the same bytes and a bilinear loop over a bare array.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "res/altitude_res.h"
#include "res/ground_res.h"
#include "res/world_res.h"
#include "support/common/temp_dir.h"
#include "writers/altitude_writer.h"
#include "writers/file_output.h"
#include "writers/ground_writer.h"
#include "writers/world_writer.h"

namespace {

constexpr int kCells = 400;  // altitude cells of 5 a side
constexpr int kCubes = 200;  // ground cubes of 10 a side: the same 2000 x 2000 units
constexpr int kQueries = 1000000;
const char* const kNames[] = {"bench.gat", "bench.gnd", "bench.rsw"};

float Terrain(float x, float z) { return 20.0f * std::sin(x * 0.01f) * std::cos(z * 0.013f); }

AltitudeMap MakeAltitude() {
    AltitudeMap map = FlatAltitude(kCells, kCells);
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column) {
            const float x = column * 5.0f - 1000, z = row * 5.0f - 1000;
            map.cells[row * kCells + column] = {
                {Terrain(x, z), Terrain(x + 5, z), Terrain(x, z + 5), Terrain(x + 5, z + 5)},
                (row * 7 + column) % 11 == 0 ? 1 : 0};
        }
    return map;
}

GroundMap MakeGround() {
    GroundMap map = FlatGround(kCubes, kCubes, "t0.bmp");
    std::mt19937 rng(3);
    for (int i = 1; i < 40; ++i) map.textures.push_back("t" + std::to_string(i) + ".bmp");
    map.lightmaps.resize(2000);
    for (GroundLightmap& lightmap : map.lightmaps)
        for (uint8_t& value : lightmap) value = static_cast<uint8_t>(rng() & 0xF8);
    map.surfaces.resize(8000);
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
    size_t bytes = 0;
    std::vector<float> corners;  // the altitude cells' corner heights, bare
    std::vector<std::pair<float, float>> points;
};

// Written once into a temporary game folder, which becomes the working folder.
const BenchMap& GetMap() {
    static const BenchMap map = [] {
        BenchMap m;
        static const testing_support::TempDir scratch("bench-map");
        m.folder = scratch.path();
        const AltitudeMap altitude = MakeAltitude();
        const std::string files[] = {WriteAltitude(altitude), WriteGround(MakeGround()),
                                     WriteWorld(MakeWorld())};
        for (int i = 0; i < 3; ++i) {
            WriteWholeFile(m.folder + "/data/" + kNames[i], files[i]);
            m.bytes += files[i].size();
        }
        std::filesystem::current_path(m.folder);
        for (const AltitudeCell& cell : altitude.cells) m.corners.insert(m.corners.end(), cell.h, cell.h + 4);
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

void BM_FreadMap(benchmark::State& state) {
    const BenchMap& map = GetMap();
    std::vector<char> buffer(map.bytes);
    for (auto _ : state) {
        for (const char* name : kNames) {
            FILE* file = std::fopen((map.folder + "/data/" + name).c_str(), "rb");
            if (!file) state.SkipWithError("open failed");
            while (std::fread(buffer.data(), 1, buffer.size(), file) == buffer.size()) {
            }
            std::fclose(file);
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * map.bytes));
}
BENCHMARK(BM_FreadMap)->Unit(benchmark::kMillisecond);

void BM_GetHeight(benchmark::State& state) {
    const BenchMap& map = GetMap();
    C3dAttr attr;
    if (!attr.Load(kNames[0])) state.SkipWithError("load failed");
    for (auto _ : state) {
        float sum = 0;
        for (const auto& [x, z] : map.points) sum += attr.GetHeight(x, z);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kQueries));
}
BENCHMARK(BM_GetHeight)->Unit(benchmark::kMillisecond);

// The same interpolation over a bare array of corner heights, with only the bounds test.
void BM_BareBilinear(benchmark::State& state) {
    const BenchMap& map = GetMap();
    const float* corners = map.corners.data();
    for (auto _ : state) {
        float sum = 0;
        for (const auto& [x, z] : map.points) {
            const float fx = (x + 1000.0f) / 5.0f, fz = (z + 1000.0f) / 5.0f;
            if (!(fx > -1.0f && fx < kCells && fz > -1.0f && fz < kCells)) continue;
            const int column = static_cast<int>(fx), row = static_cast<int>(fz);
            const float* h = corners + (row * kCells + column) * 4;
            const float tx = fx - column, tz = fz - row;
            const float a = h[0] + (h[2] - h[0]) * tz, b = h[1] + (h[3] - h[1]) * tz;
            sum += a + tx * (b - a);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kQueries));
}
BENCHMARK(BM_BareBilinear)->Unit(benchmark::kMillisecond);

}  // namespace
