// The walk's search for a free cell on the line back to the player, with 0, 100 and 1000 entries in
// the mode's actor-cell table, beside the same search reading occupancy from a count per cell kept
// in a plain hash map; and the see-through step over 300 flagged models beside the quadtree ray
// query it starts with.
//
// Walk: a 400 x 400 grid, the player at (200, 200), a click 60 cells east. The row of the line is
// closed from the player to one past the click, so every free cell the search tries lies beside it;
// the entries fill those cells from the click back, the rest stand far off. Before timing, both
// searches must give the same answer at each size, or the program stops.
// The ratio of each pair's times is the cost of the table's occupancy look-up, or of marking the models.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "actor/player.h"
#include "game/cell_coordinates.h"
#include "game/game_mode.h"
#include "game/mode_actors_in_view.h"
#include "game/see_through.h"
#include "game/walking_and_camera_control.h"
#include "math/picking.h"
#include "res/altitude_res.h"
#include "world/model_instance.h"
#include "world/model_node.h"
#include "world/path_finder.h"
#include "world/quad_tree.h"
#include "world/quad_tree_query.h"
#include "world/world.h"
#include "world/world_static_objects.h"

namespace {

constexpr int32_t kSide = 400, kPlayerCell = 200, kClickDistance = 60;
constexpr int kModels = 300;

// The mode on its grid, the player standing at the centre.
struct WalkScene {
    WalkScene() {
        grid.SetSize(kSide, kSide);
        for (int32_t x = kPlayerCell + 1; x <= kPlayerCell + kClickDistance + 1; ++x)
            grid.GetCell(x, kPlayerCell)->type = 1;
        mode.m_world = std::make_unique<CWorld>();
        mode.m_world->m_attr = &grid;
        auto* player = new CPlayer;
        mode.m_world->m_ownedObjects.push_back(player);
        mode.m_world->m_player = player;
        mode.CellToWorld(kPlayerCell, kPlayerCell, player->m_pos.x, player->m_pos.z);
        g_pathFinderObject.Object().SetAttr(&grid);
    }
    ~WalkScene() { g_pathFinderObject.Object().SetAttr(nullptr); }

    // The first entries take the cells beside the closed row, from the click back; the others stand
    // in the grid's far corner.
    void Occupy(int entries) {
        mode.InView().m_actorCells.Clear();
        cells.clear();
        for (int i = 0; i < entries; ++i) {
            const int32_t besideCells = 2 * (kClickDistance + 2);
            const bool beside = i < besideCells;
            const uint32_t x = beside ? kPlayerCell + kClickDistance + 1 - i / 2 : i % 50;
            const uint32_t y = beside ? kPlayerCell + (i % 2 ? 1 : -1) : i / 50;
            mode.InView().m_actorCells.Set(static_cast<uint32_t>(1000 + i), x, y);
            cells.emplace_back(x, y);
        }
    }

    C3dAttr grid;
    CGameMode mode;
    std::vector<std::pair<uint32_t, uint32_t>> cells;  // the entries' cells, for the keyed search
};

// Occupancy as a count per cell, as a table keyed by the cell would keep it.
class CellCounts {
public:
    explicit CellCounts(const WalkScene& scene) {
        for (const auto& [x, y] : scene.cells) ++m_counts[Key(x, y)];
    }
    bool Occupied(int32_t x, int32_t y) const {
        return m_counts.contains(Key(static_cast<uint32_t>(x), static_cast<uint32_t>(y)));
    }

private:
    static uint64_t Key(uint32_t x, uint32_t y) { return uint64_t{x} << 32 | y; }
    std::unordered_map<uint64_t, int> m_counts;
};

// The mode's search with the counts in place of the scan: the same cells in the same order.
bool FindWalkableKeyed(CGameMode& mode, const CellCounts& counts, int32_t& x, int32_t& y) {
    static constexpr int8_t kAround[9][2] = {{0, 0},  {1, 0},   {1, 1}, {1, -1}, {-1, 0},
                                             {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};
    const CPlayer& player = *mode.m_world->m_player;
    int32_t px = 0, py = 0, subX = 0, subY = 0;
    WorldToCellFine(mode, player.m_pos.x, player.m_pos.z, px, py, subX, subY);
    const bool onY = std::abs(px - x) < std::abs(py - y);
    const int32_t major = onY ? py - y : px - x, minor = onY ? px - x : py - y, length = std::abs(major);
    const int tried = length ? 9 : 1;
    for (int32_t step = 0; step < std::max(length, 1); ++step) {
        const int32_t along = major < 0 ? -step : step;
        const int32_t across = length ? static_cast<int32_t>(int64_t{step} * minor / length) : 0;
        const int32_t baseX = x + (onY ? across : along), baseY = y + (onY ? along : across);
        for (int n = 0; n < tried; ++n) {
            const int32_t cx = baseX + kAround[n][0], cy = baseY + kAround[n][1];
            if (IsBlockedCell(mode, cx, cy) || counts.Occupied(cx, cy)) continue;
            if (!IsReachable(mode, px, py, subX, subY, cx, cy)) return false;
            x = cx;
            y = cy;
            return true;
        }
    }
    return false;
}

// Both searches' answer for the click; the program stops when they differ.
void CheckSameAnswer(WalkScene& scene, const CellCounts& counts, int entries) {
    int32_t x1 = kPlayerCell + kClickDistance, y1 = kPlayerCell, x2 = x1, y2 = y1;
    const bool found1 = scene.mode.FindWalkableOnLine(x1, y1);
    const bool found2 = FindWalkableKeyed(scene.mode, counts, x2, y2);
    if (found1 != found2 || x1 != x2 || y1 != y2) {
        std::fprintf(stderr, "%d entries: the searches differ (%d %d,%d / %d %d,%d)\n", entries, found1, x1,
                     y1, found2, x2, y2);
        std::exit(1);
    }
}

void BM_FindWalkableOnLine(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    WalkScene scene;
    scene.Occupy(entries);
    CheckSameAnswer(scene, CellCounts(scene), entries);
    CGameMode& mode = scene.mode;
    for (auto _ : state) {
        int32_t x = kPlayerCell + kClickDistance, y = kPlayerCell;
        benchmark::DoNotOptimize(mode.FindWalkableOnLine(x, y));
        benchmark::DoNotOptimize(x + y);
    }
}
BENCHMARK(BM_FindWalkableOnLine)->Arg(0)->Arg(100)->Arg(1000);

void BM_FindWalkableCellKeyed(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    WalkScene scene;
    scene.Occupy(entries);
    const CellCounts counts(scene);
    CheckSameAnswer(scene, counts, entries);
    for (auto _ : state) {
        int32_t x = kPlayerCell + kClickDistance, y = kPlayerCell;
        benchmark::DoNotOptimize(FindWalkableKeyed(scene.mode, counts, x, y));
        benchmark::DoNotOptimize(x + y);
    }
}
BENCHMARK(BM_FindWalkableCellKeyed)->Arg(0)->Arg(100)->Arg(1000);

// 300 flagged boxes over a 2000-unit square map in its quadtree, one in ten near the player, and the
// ray from a camera above and behind the player down to it.
struct ModelScene {
    ModelScene() {
        root.m_min = {-1000, 0, -1000};
        root.m_max = {1000, 0, 1000};
        root.Build(0);
        std::mt19937 random(79);
        std::uniform_real_distribution<float> across(-990, 990), near(-60, 60);
        for (int i = 0; i < kModels; ++i) {
            auto instance = std::make_unique<C3dModelInstance>();
            instance->m_root = std::make_unique<C3dNode>();
            const bool aroundPlayer = i % 10 == 0;
            instance->m_bounds.centre = {aroundPlayer ? near(random) : across(random), -10,
                                         aroundPlayer ? near(random) : across(random)};
            instance->m_bounds.a[0] = {1, 0, 0};
            instance->m_bounds.a[1] = {0, 1, 0};
            instance->m_bounds.a[2] = {0, 0, 1};
            instance->m_bounds.e[0] = instance->m_bounds.e[2] = 12;
            instance->m_bounds.e[1] = 20;
            instance->SetSeeThroughEnabled(1);
            world.QuadTreeInsert(&root, instance.get(), 0);
            models.push_back(std::move(instance));
        }
        // Height grows downwards: the camera is above, the aim a little over the player's feet.
        ray.origin = {-120, -200, -160};
        const Vector3d aim = {0, -10, 0};
        const Vector3d towards = {aim.x - ray.origin.x, aim.y - ray.origin.y, aim.z - ray.origin.z};
        const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y + towards.z * towards.z);
        ray.direction = {towards.x / length, towards.y / length, towards.z / length};
        ray.length = length - 16;
    }

    CWorld world;
    CQuadTreeNode root;
    std::vector<std::unique_ptr<C3dModelInstance>> models;
    Ray ray;
};

void BM_HideModelsOverPlayer(benchmark::State& state) {
    ModelScene scene;
    for (auto _ : state) {
        HideModelsOnRay(scene.root, scene.ray);
        benchmark::ClobberMemory();
    }
    int hidden = 0;
    for (const auto& model : scene.models) hidden += model->m_root->m_seeThrough;
    state.counters["hidden"] = hidden;
}
BENCHMARK(BM_HideModelsOverPlayer);

void BM_QuadTreeRayQuery(benchmark::State& state) {
    ModelScene scene;
    for (auto _ : state) {
        CQuadTreeRayQuery query;
        query.FromRay(scene.ray, &scene.root);
        benchmark::DoNotOptimize(query.m_leaves.data());
    }
}
BENCHMARK(BM_QuadTreeRayQuery);

}  // namespace
