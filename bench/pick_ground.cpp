// The ground pick of the game mode (the camera's ray through the scene quadtree's leaves, then the
// cells under them) next to a ray test over every cell of the grid, on the same 400 x 400 rolling
// ground and the same rays.
//
// Rays: from 300 units off the ground, tilted and turned at random, towards a random point of the
// map; one in eight passes beyond the map's edge, as a click on the sky does. Before timing, both picks
// must give the same cell (or both none) for every ray, or the program stops.
// Counters: rays per second; the ratio of the two runs' times is the pick's speed-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "game/ground_pick.h"
#include "math/picking.h"
#include "res/altitude_res.h"
#include "world/quad_tree.h"

namespace {

constexpr int32_t kSide = 400;
constexpr int kRays = 256;
constexpr float kNoHit = 999999.0f;

struct Ground {
    C3dAttr attr;
    CQuadTreeNode root;
    std::vector<Ray> rays;
};

// Heights under the node, so that a ray tests only the boxes it may meet.
void FitHeights(CQuadTreeNode& node, const C3dAttr& attr) {
    if (node.GetChild(0)) {
        node.m_min.y = 999999.0f;
        node.m_max.y = -999999.0f;
        for (int i = 0; i < 4; ++i) {
            CQuadTreeNode& child = *node.GetChild(i);
            FitHeights(child, attr);
            node.m_min.y = std::min(node.m_min.y, child.m_min.y);
            node.m_max.y = std::max(node.m_max.y, child.m_max.y);
        }
        return;
    }
    const auto cell = [&](float v, int32_t side) {
        return std::clamp(static_cast<int32_t>(std::floor(v / 5.0f)) + side / 2, 0, side - 1);
    };
    float low = 999999.0f, high = -999999.0f;
    for (int32_t row = cell(node.m_min.z, attr.m_height); row <= cell(node.m_max.z, attr.m_height); ++row)
        for (int32_t column = cell(node.m_min.x, attr.m_width); column <= cell(node.m_max.x, attr.m_width);
             ++column)
            for (float h : attr.GetCell(column, row)->h) {
                low = std::min(low, h);
                high = std::max(high, h);
            }
    node.m_min.y = low;
    node.m_max.y = high;
}

Ground& TheGround() {
    static const std::unique_ptr<Ground> ground = [] {
        auto made = std::make_unique<Ground>();
        Ground& g = *made;
        g.attr.SetSize(kSide, kSide);
        // Rolling hills; y grows downwards, as on every map.
        const auto height = [](int32_t x, int32_t z) {
            return -8.0f * std::sin(static_cast<float>(x) * 0.07f) * std::cos(static_cast<float>(z) * 0.05f);
        };
        for (int32_t row = 0; row < kSide; ++row)
            for (int32_t column = 0; column < kSide; ++column) {
                CAttrCell& c = *g.attr.GetCell(column, row);
                c.h[0] = height(column, row);
                c.h[1] = height(column + 1, row);
                c.h[2] = height(column, row + 1);
                c.h[3] = height(column + 1, row + 1);
            }
        const float half = 2.5f * kSide;
        g.root.m_min = {-half, 0, -half};
        g.root.m_max = {half, 0, half};
        g.root.Build(0);
        FitHeights(g.root, g.attr);

        std::mt19937 random(78);
        std::uniform_real_distribution<float> across(-half, half), beyond(half, half * 1.5f),
            turn(0, 6.2832f), tilt(0.5f, 1.2f);
        for (int i = 0; i < kRays; ++i) {
            const float x = i % 8 == 0 ? beyond(random) : across(random), z = across(random);
            const float yaw = turn(random), pitch = tilt(random);
            Ray ray;
            ray.direction = {std::cos(pitch) * std::cos(yaw), std::sin(pitch),
                             std::cos(pitch) * std::sin(yaw)};
            ray.origin = {x - ray.direction.x * 300, -300 * ray.direction.y, z - ray.direction.z * 300};
            g.rays.push_back(ray);
        }
        return made;
    }();
    return *ground;
}

bool BrutePick(const C3dAttr& attr, const Ray& ray, int32_t& x, int32_t& y) {
    float nearest = kNoHit;
    for (int32_t row = 0; row < attr.m_height; ++row)
        for (int32_t column = 0; column < attr.m_width; ++column) {
            const float distance = attr.IntersectCell(ray, column, row);
            if (distance < nearest) {
                nearest = distance;
                x = column;
                y = row;
            }
        }
    return nearest < kNoHit;
}

// Both picks agree on every ray, or nothing is timed.
void CheckSameAnswers() {
    static const bool checked = [] {
        Ground& g = TheGround();
        int hits = 0;
        for (const Ray& ray : g.rays) {
            int32_t x1 = -1, y1 = -1, x2 = -1, y2 = -1;
            const bool a = PickGroundCellOnRay(g.attr, g.root, ray, x1, y1),
                       b = BrutePick(g.attr, ray, x2, y2);
            if (a != b || (a && (x1 != x2 || y1 != y2))) {
                std::fprintf(stderr, "the picks differ: (%d, %d) %d against (%d, %d) %d\n", x1, y1, a, x2, y2,
                             b);
                std::exit(1);
            }
            hits += a;
        }
        std::fprintf(stderr, "%d of %d rays hit the ground\n", hits, kRays);
        return true;
    }();
    (void)checked;
}

void BM_PickGroundCell(benchmark::State& state) {
    CheckSameAnswers();
    Ground& g = TheGround();
    for (auto _ : state)
        for (const Ray& ray : g.rays) {
            int32_t x = 0, y = 0;
            benchmark::DoNotOptimize(PickGroundCellOnRay(g.attr, g.root, ray, x, y));
        }
    state.counters["rays/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRays, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PickGroundCell)->Unit(benchmark::kMicrosecond);

void BM_BruteGroundPick(benchmark::State& state) {
    CheckSameAnswers();
    Ground& g = TheGround();
    for (auto _ : state)
        for (const Ray& ray : g.rays) {
            int32_t x = 0, y = 0;
            benchmark::DoNotOptimize(BrutePick(g.attr, ray, x, y));
        }
    state.counters["rays/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRays, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BruteGroundPick)->Unit(benchmark::kMillisecond);

}  // namespace
