// A scene-model node's ground light: 5,000 faces over a 64 x 64 ground. The pair: both transform each
// face corner by the same world matrix, look the cell under it up on the same grid and write the
// corner colour plus the cell's light, clamped to 255, into a table of nine entries a face; the node
// does it through C3dNode::ApplyGroundLight and the ground's lookup, the baseline in a plain loop over
// flat arrays. Before timing, both tables must be equal, or the program stops.
// Counters: faces per second; allocations per run (the node must make none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "math/mesh_normals.h"
#include "support/counted_allocations.h"
#include "world/ground15.h"
#include "world/model_node.h"

namespace {

constexpr int32_t kSide = 64;
constexpr int kFaces = 5000;
constexpr float kCell = 10.0f;

struct Scene {
    C3dGround15 ground;
    C3dMesh mesh;
    C3dNode node;
    Matrix world;
    std::vector<uint8_t> cellColours;  // the baseline's copy of the ground: three bytes a cell
};

Scene& TheScene() {
    static const std::unique_ptr<Scene> scene = [] {
        auto s = std::make_unique<Scene>();
        std::mt19937 random(176);
        s->ground.Create(kSide, kSide);
        s->ground.m_zoom = kCell;
        for (std::array<uint8_t, 3>& colour : s->ground.m_cellColours)
            for (uint8_t& c : colour) c = static_cast<uint8_t>(random());
        for (const std::array<uint8_t, 3>& colour : s->ground.m_cellColours)
            s->cellColours.insert(s->cellColours.end(), colour.begin(), colour.end());
        // A model a little wider than the ground, so some corners fall off its edge.
        std::uniform_real_distribution<float> spread(-340, 340), height(-20, 20);
        for (int i = 0; i < kFaces + 2; ++i)
            s->mesh.m_vertices.push_back({spread(random), height(random), spread(random)});
        s->node.m_mesh = &s->mesh;
        s->node.m_faceRecords.resize(kFaces);
        for (int f = 0; f < kFaces; ++f) {
            MeshFace face;
            for (int k = 0; k < 3; ++k) {
                face.vertex[k] = static_cast<uint16_t>(f + k);
                s->node.m_faceRecords[f].colour[k] = static_cast<uint32_t>(random());
            }
            s->mesh.m_faces.push_back(face);
        }
        s->node.m_groundLight.assign(9 * kFaces, 0);
        s->world.MakeYRotation(0.3f);
        s->world.m[9] = 4, s->world.m[10] = 1, s->world.m[11] = -3;
        return s;
    }();
    return *scene;
}

void BareGroundLight(const Scene& s, int32_t* table) {
    const Matrix& m = s.world;
    const int32_t half = kSide / 2;
    for (int f = 0; f < kFaces; ++f) {
        const MeshFace& face = s.mesh.m_faces[f];
        for (int k = 0; k < 3; ++k) {
            const Vector3d& v = s.mesh.m_vertices[face.vertex[k]];
            const float x = v.x * m.m[0] + v.y * m.m[3] + v.z * m.m[6] + m.m[9];
            const float z = v.x * m.m[2] + v.y * m.m[5] + v.z * m.m[8] + m.m[11];
            const auto cx = static_cast<int32_t>(std::floor(double{x} / kCell)) + half;
            const auto cz = static_cast<int32_t>(std::floor(double{z} / kCell)) + half;
            const bool in = cx >= 0 && cx < kSide && cz >= 0 && cz < kSide;
            const uint8_t* light = in ? &s.cellColours[3 * static_cast<size_t>(cx + cz * kSide)] : nullptr;
            const uint32_t colour = s.node.m_faceRecords[f].colour[k];
            for (int c = 0; c < 3; ++c) {
                const int32_t under = light ? light[c] : 255;
                table[9 * f + 3 * k + c] =
                    std::min(static_cast<int32_t>(colour >> (16 - 8 * c) & 0xFF) + under, 255);
            }
        }
    }
}

void CheckSame() {
    static const bool same = [] {
        Scene& s = TheScene();
        std::vector<int32_t> bare(9 * kFaces);
        BareGroundLight(s, bare.data());
        s.node.ApplyGroundLight(s.world, &s.ground);
        return bare == s.node.m_groundLight;
    }();
    if (!same) {
        std::fprintf(stderr, "ground_light: the node and the baseline disagree\n");
        std::exit(1);
    }
}

void Count(benchmark::State& state, long allocations) {
    state.counters["faces"] =
        benchmark::Counter(double(state.iterations()) * kFaces, benchmark::Counter::kIsRate);
    state.counters["allocations"] = double(allocations) / double(std::max<int64_t>(state.iterations(), 1));
}

void BM_ApplyGroundLight(benchmark::State& state) {
    CheckSame();
    Scene& s = TheScene();
    const long before = g_allocations.load();
    for (auto _ : state) {
        s.node.ApplyGroundLight(s.world, &s.ground);
        benchmark::DoNotOptimize(s.node.m_groundLight.data());
        benchmark::ClobberMemory();
    }
    Count(state, g_allocations.load() - before);
}
BENCHMARK(BM_ApplyGroundLight);

void BM_BareGroundLight(benchmark::State& state) {
    CheckSame();
    Scene& s = TheScene();
    std::vector<int32_t> table(9 * kFaces);
    const long before = g_allocations.load();
    for (auto _ : state) {
        BareGroundLight(s, table.data());
        benchmark::DoNotOptimize(table.data());
        benchmark::ClobberMemory();
    }
    Count(state, g_allocations.load() - before);
}
BENCHMARK(BM_BareGroundLight);

}  // namespace
