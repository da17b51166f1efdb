// The cool-down clocks of a frame: 38 bar clocks and 20 status clocks updated, laid out, queued
// and flushed through the manager (BM_CoolClocks), against the same vertex writes, sweeps and list
// blocks done in a plain loop (BM_BareClockVertices). Neither should allocate once warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "render/scene_renderer.h"
#include "support/counted_allocations.h"
#include "ui/ui_input_port.h"
#include "ui/windows/status/cooltimer_mgr.h"

namespace {

constexpr int kBarClocks = 38, kStatusClocks = 20;
constexpr uint32_t kTotal = 3'600'000, kFrameMs = 16;
constexpr uint32_t kClockFlags = kPrimScreen | kPrimBlended;

// Milliseconds read by the UI through ClockStage. RunFrames moves it on before each timed frame
// and nothing resets it, so a later benchmark starts from where the last one stopped.
uint32_t g_benchNow = 1'000'000;

// The renderer the clocks take their blocks from, with the bench's clock behind the UI's.
struct ClockStage {
    // The manager outlives the stage: it is created only if none exists and the destructor leaves
    // it, so status timers added in one run are still there when the next adds the same keys.
    ClockStage() {
        g_sceneRendererState.renderer = &renderer;
        g_uiInput.now = [] { return g_benchNow; };
        if (!CCooltimerMgr::GetInstance()) CCooltimerMgr::CreateInstance();
    }
    // Runs before the renderer member is destroyed, so the global never points at a dead renderer.
    ~ClockStage() {
        g_sceneRendererState.renderer = nullptr;
        g_uiInput.now = nullptr;
    }
    CSceneRenderer renderer{0, nullptr};
};

void ReportAllocations(benchmark::State& state, long allocations) {
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    if (allocations != 0) state.SkipWithError("a warm frame allocated");
}

// Warms the pools, then counts what the timed frames allocate.
template <class Frame>
void RunFrames(benchmark::State& state, ClockStage& stage, Frame frame) {
    // These frames are untimed and uncounted, and the clock stands still during them; lists and
    // pools can grow here, leaving the timed frames nothing to allocate.
    for (int i = 0; i < 3; ++i) {
        frame();
        stage.renderer.ClearLists();
    }
    long allocations = 0;
    for (auto _ : state) {
        g_benchNow += kFrameMs;
        // The counter is read right around the frame, so allocations made by reading or clearing
        // the lists are not charged to it.
        const long before = g_allocations.load();
        frame();
        allocations += g_allocations.load() - before;
        benchmark::DoNotOptimize(stage.renderer.Queued(kClockFlags).size());
        stage.renderer.ClearLists();
    }
    ReportAllocations(state, allocations);
}

void BM_CoolClocks(benchmark::State& state) {
    ClockStage stage;
    CCooltimerMgr& clocks = *CCooltimerMgr::GetInstance();
    std::vector<CoolTimeSlot> bar;
    // Nine clocks to a row: clock 10 lands in column 1 of row 1, at x 34 and y 37.
    for (int i = 0; i < kBarClocks; ++i)
        bar.emplace_back(i, 5 + 29 * (i % 9), 4 + 33 * (i / 9), kTotal, g_benchNow - 1000 * uint32_t(i), 0,
                         0);
    for (int key = 0; key < kStatusClocks; ++key) {
        clocks.AddTimer(key, int32_t(kTotal), int32_t(g_benchNow), 90'000 * key);
        CoolTimeSlot& timer = *clocks.FindClock(key);
        timer.m_x = 40 + 34 * key;
        timer.m_y = 60;
    }
    RunFrames(state, stage, [&] {
        for (CoolTimeSlot& clock : bar) clocks.LayoutClock(0, 0, 12, 12, clock, 136, 185, 300);
        clocks.FlushWindowClocks();
        for (int key = 0; key < kStatusClocks; ++key)
            clocks.LayoutClock(0, 0, 16, 16, *clocks.FindClock(key), 0, 0, 0);
        clocks.FlushStatusClocks();
    });
}
BENCHMARK(BM_CoolClocks);

// One clock the plain way: its 24 vertices written, the moving one swept, a block queued.
void BareClock(CSceneRenderer& renderer, float cx, float cy, float half, uint32_t elapsed, uint32_t colour) {
    // Needs elapsed below kTotal. For 1,000,000 the angle is 100 degrees, giving octant 2 with 10
    // degrees inside it.
    const float angle = float(elapsed) / float(kTotal) * 360;
    // Float rounding can lift an elapsed time just under the total to 360 degrees; octant 8 would
    // then index vertex 26 of 24.
    const int octant = std::min(int(angle / 45), 7);
    const float inside = angle - 45.0f * float(octant);
    TLVertex* v = renderer.AllocVertices(24);
    // The top point is repeated at the end so that the eighth triangle can read point k + 1
    // without wrapping.
    const float points[9][2] = {{0, -1}, {1, -1}, {1, 0},   {1, 1}, {0, 1},
                                {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};
    for (int k = 0; k < 8; ++k) {
        v[3 * k] = {cx, cy, 1e-6f, 0.999999f, colour, 0xFF000000, 0, 0};
        v[3 * k + 1] = {
            cx + half * points[k][0], cy + half * points[k][1], 1e-6f, 0.999999f, colour, 0xFF000000, 0, 0};
        v[3 * k + 2] = {cx + half * points[k + 1][0],
                        cy + half * points[k + 1][1],
                        1e-6f,
                        0.999999f,
                        colour,
                        0xFF000000,
                        0,
                        0};
    }
    v[3 * octant + 2].x = cx + half * std::tan(inside * 0.017453293f);
    RenderPrim* block = renderer.AllocPrimBlock();
    block->vertices = v;
    // One triangle fewer for each full octant, so octant 2 queues 18 vertices, though all 24 are
    // written every time.
    block->vertexCount = uint32_t(24 - 3 * octant);
    block->texture = nullptr;
    renderer.AddPrim(block, kClockFlags);
}

void BM_BareClockVertices(benchmark::State& state) {
    ClockStage stage;
    RunFrames(state, stage, [&] {
        // Centres match the bar above: 17 is its offset of 5 plus the half size 12, and 16 is 4
        // plus 12. The modulo keeps elapsed below kTotal, as BareClock needs.
        for (int i = 0; i < kBarClocks; ++i)
            BareClock(stage.renderer, float(185 + 17 + 29 * (i % 9)), float(300 + 16 + 33 * (i / 9)), 12,
                      (g_benchNow + 1000 * uint32_t(i)) % kTotal, 0xAA000000);
        for (int key = 0; key < kStatusClocks; ++key)
            BareClock(stage.renderer, float(40 + 34 * key), 60, 16,
                      (g_benchNow + 90'000 * uint32_t(key)) % kTotal, 0xAAFFFFFF);
    });
}
BENCHMARK(BM_BareClockVertices);

}  // namespace
