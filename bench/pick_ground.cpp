// The ground pick of the game mode (a walk over the cells the ray crosses, nearest first, within the
// grid and its height bounds) next to a textbook height-field pick (the ray clipped to the grid, then
// walked cell by cell in the order it crosses them, each cell's two triangles tested, stopping at the
// first hit or where the ray is below the lowest ground), and a ray test over every cell of the grid,
// on the same 400 x 400 rolling ground and the same rays.
//
// Rays: from 300 units off the ground, tilted and turned at random, towards a random point of the
// map; one in eight passes beyond the map's edge, as a click on the sky does. Before timing, all picks
// must give the same cell (or all none) for every ray, or the program stops.
// Counters: rays per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "game/ground_pick.h"
#include "math/picking.h"
#include "res/altitude_res.h"

namespace {

constexpr int32_t kSide = 400;
constexpr int kRays = 256;
constexpr float kNoHit = 999999.0f;

struct Ground {
    C3dAttr attr;
    std::vector<Ray> rays;
};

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
        g.attr.FitHeightBounds();
        const float half = 2.5f * kSide;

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

// The textbook walk over the cells a ray crosses (a 2D digital differential analyser): the cells come
// in the order of the ray's distance, so the first one hit holds the nearest hit. The walk runs over
// the ray's stretch inside the grid's box, heights included (the slab test).
bool TextbookPick(const C3dAttr& attr, const Ray& ray, int32_t& x, int32_t& y) {
    constexpr float kCell = 5.0f;
    const float minX = -kCell * float(attr.m_width / 2), minZ = -kCell * float(attr.m_height / 2);
    const float maxX = minX + kCell * float(attr.m_width), maxZ = minZ + kCell * float(attr.m_height);
    const Vector3d& o = ray.origin;
    const Vector3d& d = ray.direction;
    float enter = 0, leave = kNoHit;
    for (auto [from, towards, low, high] :
         {std::array{o.x, d.x, minX, maxX}, std::array{o.z, d.z, minZ, maxZ},
          std::array{o.y, d.y, attr.m_leastHeight, attr.m_greatestHeight}}) {
        if (towards == 0) {
            if (from < low || from > high) return false;
            continue;
        }
        const float t0 = (low - from) / towards, t1 = (high - from) / towards;
        enter = std::max(enter, std::min(t0, t1));
        leave = std::min(leave, std::max(t0, t1));
    }
    if (enter > leave) return false;
    const auto cellOf = [](float at, float min, int32_t count) {
        return std::clamp(int32_t(std::floor((at - min) / kCell)), 0, count - 1);
    };
    int32_t column = cellOf(o.x + d.x * enter, minX, attr.m_width),
            row = cellOf(o.z + d.z * enter, minZ, attr.m_height);
    const int32_t stepX = d.x < 0 ? -1 : 1, stepZ = d.z < 0 ? -1 : 1;
    const float deltaX = d.x == 0 ? kNoHit : kCell / std::abs(d.x),
                deltaZ = d.z == 0 ? kNoHit : kCell / std::abs(d.z);
    float nextX = d.x == 0 ? kNoHit : (minX + kCell * float(column + (stepX > 0)) - o.x) / d.x,
          nextZ = d.z == 0 ? kNoHit : (minZ + kCell * float(row + (stepZ > 0)) - o.z) / d.z;
    for (float at = enter; at <= leave;) {
        if (attr.IntersectCell(ray, column, row) < kNoHit) {
            x = column;
            y = row;
            return true;
        }
        if (nextX < nextZ) {
            at = nextX;
            nextX += deltaX;
            column += stepX;
            if (column < 0 || column >= attr.m_width) return false;
        } else {
            at = nextZ;
            nextZ += deltaZ;
            row += stepZ;
            if (row < 0 || row >= attr.m_height) return false;
        }
    }
    return false;
}

// The picks agree on every ray, or nothing is timed.
void CheckSameAnswers() {
    static const bool checked = [] {
        Ground& g = TheGround();
        int hits = 0;
        for (const Ray& ray : g.rays) {
            int32_t x1 = -1, y1 = -1, x2 = -1, y2 = -1, x3 = -1, y3 = -1;
            const bool a = PickGroundCellOnRay(g.attr, ray, x1, y1), b = BrutePick(g.attr, ray, x2, y2),
                       c = TextbookPick(g.attr, ray, x3, y3);
            if (a != b || a != c || (a && (x1 != x2 || y1 != y2 || x1 != x3 || y1 != y3))) {
                std::fprintf(stderr, "the picks differ: (%d, %d) %d against (%d, %d) %d and (%d, %d) %d\n",
                             x1, y1, a, x2, y2, b, x3, y3, c);
                std::exit(1);
            }
            hits += a;
        }
        std::fprintf(stderr, "%d of %d rays hit the ground\n", hits, kRays);
        return true;
    }();
    (void)checked;
}

// Every ray picked once per iteration by pick(ground, ray, x, y).
template <typename Pick>
void PickAll(benchmark::State& state, Pick pick) {
    CheckSameAnswers();
    Ground& g = TheGround();
    for (auto _ : state)
        for (const Ray& ray : g.rays) {
            int32_t x = 0, y = 0;
            benchmark::DoNotOptimize(pick(g, ray, x, y));
        }
    state.counters["rays/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRays, benchmark::Counter::kIsRate);
}

void BM_PickGroundCell(benchmark::State& state) {
    PickAll(state, [](Ground& g, const Ray& ray, int32_t& x, int32_t& y) {
        return PickGroundCellOnRay(g.attr, ray, x, y);
    });
}
BENCHMARK(BM_PickGroundCell)->Unit(benchmark::kMicrosecond);

void BM_TextbookGroundPick(benchmark::State& state) {
    PickAll(state, [](Ground& g, const Ray& ray, int32_t& x, int32_t& y) {
        return TextbookPick(g.attr, ray, x, y);
    });
}
BENCHMARK(BM_TextbookGroundPick)->Unit(benchmark::kMicrosecond);

void BM_BruteGroundPick(benchmark::State& state) {
    PickAll(state,
            [](Ground& g, const Ray& ray, int32_t& x, int32_t& y) { return BrutePick(g.attr, ray, x, y); });
}
BENCHMARK(BM_BruteGroundPick)->Unit(benchmark::kMillisecond);

}  // namespace
