// 500 actors walking server-timed paths across an open grid, one frame of their state machines at a
// time (16 ms of server clock a frame), against a textbook walk of the same paths. Both, for each
// actor and frame, find the path's segment at the clock, put the actor between the segment's cells
// by the time and on the ground's height, turn it to face the way it moved (an arc tangent) and pick
// its direction of eight as the camera sees it, add the distance moved to its walked distance and
// stop it at the path's end; both ask the same host for the ground's height and the camera's turn.
// Counters: walkers = actors still walking in the last frame timed, on average over the frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "actor/actor_host.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "res/altitude_res.h"
#include "support/bench_actor_host.h"
#include "world/path_finder.h"

namespace {

constexpr int32_t kSide = 200, kMsPerCell = 150, kCellSize = 5;
constexpr uint32_t kStartTime = 100000, kFrameMs = 16;

uint32_t g_serverNow = kStartTime;
uint32_t BenchServerNow() { return g_serverNow; }

class Walker : public CGameActor {
public:
    bool OnProcess() override { return ProcessState(); }
};

// Each actor goes about 120 cells east and a few north or south, so its path mixes straight and
// diagonal steps; all start at the same server time and are sent back to their start once the
// longest walk has ended.
class WalkScene {
public:
    explicit WalkScene(int count) : m_savedSeams(g_actorSeams) {
        g_actorSeams.serverNow = &BenchServerNow;
        g_serverNow = kStartTime;
        m_grid.SetSize(kSide, kSide);
        m_finder->SetAttr(&m_grid);
        m_finder->m_unlimited = true;
        m_host.pathFinder = m_finder.get();
        for (int i = 0; i < count; ++i) {
            const int32_t x = 10 + (i % 20) * 2, y = 10 + (i / 20) * 7;
            auto walker = std::make_unique<Walker>();
            walker->m_pos = Centre(x, y);
            walker->m_moveStartTime = kStartTime;
            if (!walker->RequestMove(x, y, 8, 8, x + 120, y + 5 - i % 11, kMsPerCell)) return;
            m_end = std::max(m_end, walker->m_path.GetEndTime());
            m_starts.push_back(walker->m_pos);
            m_walkers.push_back(std::move(walker));
        }
        Restart();
        m_ok = true;
    }
    ~WalkScene() {
        m_walkers.clear();
        g_actorSeams = m_savedSeams;
    }

    bool Ok() const { return m_ok; }
    bool Ended() const { return g_serverNow >= m_end; }
    const std::vector<std::unique_ptr<Walker>>& Walkers() const { return m_walkers; }
    const CActorHost& Host() const { return m_host; }

    void Restart() {
        g_serverNow = kStartTime;
        for (size_t i = 0; i < m_walkers.size(); ++i) {
            Walker& walker = *m_walkers[i];
            walker.m_pos = m_starts[i];
            walker.m_lastServerTime = kStartTime;
            walker.SetState(kStateWalk, 0);
        }
    }

    // One frame: the clock moves on and every actor steps its state machine, in one step of the
    // local clock as the world's frame does.
    int Frame() {
        g_serverNow += kFrameMs;
        const ActorFrameClock frameClock;
        int walking = 0;
        for (const auto& walker : m_walkers) {
            walker->OnProcess();
            walking += walker->m_state == kStateWalk;
        }
        return walking;
    }

    static Vector3d Centre(int32_t x, int32_t y) { return {float(x * kCellSize), 0, float(y * kCellSize)}; }

private:
    ActorSeams m_savedSeams;
    BenchActorHost m_host;
    C3dAttr m_grid;
    std::unique_ptr<CGridPathFinder> m_finder = std::make_unique<CGridPathFinder>();
    std::vector<std::unique_ptr<Walker>> m_walkers;
    std::vector<Vector3d> m_starts;
    uint32_t m_end = 0;
    bool m_ok = false;
};

void BM_ActorWalk(benchmark::State& state) {
    WalkScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("a path was not found");
    int64_t walking = 0;
    for (auto _ : state) {
        if (scene.Ended()) {
            state.PauseTiming();
            scene.Restart();
            state.ResumeTiming();
        }
        walking += scene.Frame();
    }
    state.counters["walkers"] = benchmark::Counter(double(walking), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ActorWalk)->Arg(500)->Unit(benchmark::kMillisecond);

// The textbook walk: the segment found from the last one, the point lerped between its two cells, the
// camera's turn read once a frame.
struct BarePath {
    std::vector<PathStep> steps;
    size_t segment = 0;
    float x = 0, z = 0, angle = 0, walked = 0, y = 0;
    int direction = 0;
    bool walking = true;
};

int BareFrame(std::vector<BarePath>& paths, uint32_t t, const CActorHost& host) {
    constexpr float kDegrees = 57.29578f;
    const float camera = host.GetCameraLongitude();
    int walking = 0;
    for (BarePath& p : paths) {
        if (!p.walking) continue;
        const size_t last = p.steps.size() - 1;
        while (p.segment < last - 1 && p.steps[p.segment + 1].time <= t) ++p.segment;
        const PathStep &a = p.steps[p.segment], &b = p.steps[p.segment + 1];
        const float f = t >= b.time ? 1.0f : t <= a.time ? 0.0f : float(t - a.time) / float(b.time - a.time);
        const float x = float(kCellSize) * (float(a.column) + float(b.column - a.column) * f);
        const float z = float(kCellSize) * (float(a.row) + float(b.row - a.row) * f);
        const float dx = x - p.x, dz = z - p.z;
        if (dx != 0 || dz != 0) {
            p.angle = std::atan2(dx, dz) * kDegrees + 180.0f;
            p.walked += std::sqrt(dx * dx + dz * dz);
            p.y = host.GetGroundHeight(x, z);
        }
        float seen = std::fmod(-camera - p.angle, 360.0f);
        if (seen < 0) seen += 360.0f;
        p.direction = int((seen + 22.5f) / 45.0f) & 7;
        p.x = x;
        p.z = z;
        p.walking = t < p.steps[last].time;
        walking += p.walking;
    }
    benchmark::DoNotOptimize(paths.data());
    benchmark::ClobberMemory();
    return walking;
}

void BM_TextbookWalk(benchmark::State& state) {
    WalkScene scene(int(state.range(0)));
    if (!scene.Ok()) return state.SkipWithError("a path was not found");
    std::vector<BarePath> paths;
    std::vector<Vector3d> starts;
    uint32_t end = 0;
    for (const auto& walker : scene.Walkers()) {
        starts.push_back(walker->m_pos);
        paths.push_back({walker->m_path.m_steps, 0, walker->m_pos.x, walker->m_pos.z});
        end = std::max(end, walker->m_path.GetEndTime());
    }
    uint32_t t = kStartTime;
    int64_t walking = 0;
    for (auto _ : state) {
        if (t >= end) {
            state.PauseTiming();
            t = kStartTime;
            for (size_t i = 0; i < paths.size(); ++i) {
                paths[i].segment = 0;
                paths[i].walking = true;
                paths[i].x = starts[i].x;
                paths[i].z = starts[i].z;
            }
            state.ResumeTiming();
        }
        t += kFrameMs;
        walking += BareFrame(paths, t, scene.Host());
    }
    state.counters["walkers"] = benchmark::Counter(double(walking), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TextbookWalk)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
