// One game-mode frame on the demo field with 200 actor stand-ins and 20 owned objects, one logic tick
// and one presented frame each, against the camera's own update and drawing of the same scene; and on the
// bare demo field, the cursor's next picture redrawn alone against the whole frame that shows it, and an idle
// frame (one tick, drawn and presented) in the processor time of the whole process, the renderer's threads
// too.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "actor/mouse_pointer.h"
#include "actor/player.h"
#include "app/mode_host.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/file.h"
#include "effect/framework/effect_mgr.h"
#include "game/game_mode.h"
#include "math/trig_tables.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "render/scene_renderer.h"
#include "support/offscreen_display.h"
#include "ui/window_mgr.h"
#include "world/ground15.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// An actor of no kind of its own, standing where it was put, as NPCs do until their own issue.
class Bystander : public CGameActor {
public:
    bool OnProcess() override { return true; }
};

constexpr int kWidth = 800, kHeight = 600;
constexpr int kActors = 200, kOwnedObjects = 20, kColumns = 20;

uint32_t g_benchNow = 10000;
uint32_t BenchClock() { return g_benchNow; }

class FrameGame : public CGameMode {
public:
    void ShowLoadProgress(int32_t) override {}
};

// The demo field entered by the game mode, its far models in place; with a crowd, actors in rows around
// the player.
class DemoFieldScene {
public:
    explicit DemoFieldScene(bool crowd = true) : m_previous(std::filesystem::current_path()) {
        BuildTrigTables();
        if (!OpenOffscreenRenderer(kWidth, kHeight)) return;
        const char* demo = std::getenv("QN_DEMO_DIR");
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        if (!g_archiveSet.AddPak(std::string(demo ? demo : QN_DEMO_DIR) + "/data.dpf")) return;
        g_clientContext.PlayerStatus().SetStartPosition(80, 80, 0);
        g_modeHost.m_curMode = &m_game;
        g_modeHost.m_curModeNumber = 1;
        SetTimerClock(&BenchClock);
        m_game.m_clock = &BenchClock;
        m_game.OnInit("demo_field.rsw");
        CWorld& world = *m_game.m_world;
        if (!world.IsLoaded()) return;
        if (world.m_loadThread.joinable()) world.m_loadThread.join();
        const Vector3d centre = world.m_player->m_pos;
        for (int i = 0; crowd && i < kActors; ++i) {
            auto* actor = new Bystander;
            actor->m_gid = uint32_t(100000 + i);
            actor->m_pos = {centre.x + float(i % kColumns - kColumns / 2) * 5, centre.y,
                            centre.z + float(i / kColumns - 5) * 5};
            world.m_ownedObjects.push_back(actor);
            world.m_actors.push_back(actor);
        }
        for (int i = 0; crowd && i < kOwnedObjects; ++i) world.m_ownedObjects.push_back(new CMousePointer);
        m_game.m_isFadeInPending = 0;
        m_ok = true;
    }
    ~DemoFieldScene() {
        m_game.OnExit();
        g_modeHost.m_curMode = nullptr;
        g_modeHost.m_curModeNumber = 0;
        SetTimerClock(nullptr);
        g_archiveSet.RemoveAll();
        std::filesystem::current_path(m_previous);
    }

    bool Ok() const { return m_ok; }
    // One frame period on: the frame runs one logic tick.
    void Tick() { g_benchNow += g_frameTimer.framePeriod; }

    FrameGame m_game;

private:
    std::filesystem::path m_previous;
    bool m_ok = false;
};

// The bare field on a clock moved by hand, so no frame waits for the display; its first frame is drawn
// whole (the device keeps it for the cursor's own redraws). Left alone, the water, the models and the
// effects move every tick, so each frame period brings one tick and one whole frame.
class ManualClockField {
public:
    explicit ManualClockField(bool crowd = false) : m_scene(crowd) {
        if (!m_scene.Ok()) return;
        g_mouse.SetPosition(kWidth / 2, kHeight / 2);
        platform::UseManualClock(true, 50000);
        m_scene.m_game.OnUpdate();
    }
    ~ManualClockField() { platform::UseManualClock(false); }
    bool Ok() const { return m_scene.Ok(); }
    void NextPeriod() {
        m_scene.Tick();
        platform::SleepMs(g_frameTimer.framePeriod);
    }

    DemoFieldScene m_scene;
};

// The pair on the crowded field, on the clock moved by hand, a frame presented before timing: each
// iteration is one frame period, and both sides draw the same scene, present it and finish the
// GPU's work. The game mode's frame runs the logic tick (the actors, the owned objects, the
// effects) and draws the view, the windows and the cursor; the baseline is the camera's own update
// and drawing of the view alone. Their ratio is what the tick and the interface add.
void BM_GameModeFrame(benchmark::State& state) {
    ManualClockField frames(true);
    if (!frames.Ok()) return state.SkipWithError("no display device or demo data");
    FinishGpuWork();
    const uint64_t presentedBefore = platform::FramesPresented();
    for (auto _ : state) {
        frames.NextPeriod();
        frames.m_scene.m_game.OnUpdate();
        FinishGpuWork();
    }
    const double presented = double(platform::FramesPresented() - presentedBefore);
    if (presented != double(state.iterations())) state.SkipWithError("a frame period presented no frame");
    state.counters["frames"] = benchmark::Counter(presented, benchmark::Counter::kAvgIterations);
    state.counters["objects"] = double(frames.m_scene.m_game.m_world->m_ownedObjects.size());
}
BENCHMARK(BM_GameModeFrame)->Unit(benchmark::kMillisecond);

void BM_ViewFrame(benchmark::State& state) {
    ManualClockField frames(true);
    if (!frames.Ok()) return state.SkipWithError("no display device or demo data");
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    CView& view = *frames.m_scene.m_game.m_view;
    FinishGpuWork();
    for (auto _ : state) {
        frames.NextPeriod();
        view.Update();
        renderer.ClearWithBackColor();
        view.Render();
        benchmark::DoNotOptimize(renderer.DrawFrame());
        renderer.Flip(false);
        FinishGpuWork();
    }
}
BENCHMARK(BM_ViewFrame)->Unit(benchmark::kMillisecond);

// What the game mode draws in a whole frame of the idle field: the view, the windows and the cursor,
// presented.
void DrawWholeFrame(CGameMode& game) {
    CSceneRenderer& renderer = *g_sceneRendererState.renderer;
    renderer.ClearWithBackColor();
    game.m_view->Render();
    g_windowMgr.BeginFrame();
    g_windowMgr.OnDraw();
    game.DrawCursor();
    renderer.DrawFrame();
    renderer.Flip(false);
}

// The cursor's pictures follow one another on a clock that moves one picture a frame. The cursor is
// redrawn alone only over a frame that kept what it covers, which frames keep once a scene settles;
// something on the field moves every frame, so it never settles: the first whole frame is drawn
// keeping it, as the last frames of a settling scene do.
class CursorFrames : public ManualClockField {
public:
    CursorFrames() {
        if (!ManualClockField::Ok()) return;
        g_sceneRendererState.renderer->KeepUnderTopmost(true);
        DrawWholeFrame(m_scene.m_game);
    }
    bool Ok() const { return ManualClockField::Ok() && m_scene.m_game.m_cursorAnimates; }
    void NextPicture() { platform::SleepMs(m_scene.m_game.m_cursorNextFrameMs - platform::NowMs()); }
};

// The pair: both put the cursor's next picture on screen over the idle field, present it and finish
// the GPU's work; the game mode redraws the cursor alone over the frame the device kept, the baseline
// draws the whole frame (view, windows, cursor) as a frame without that shortcut would.
void BM_CursorRedrawnAlone(benchmark::State& state) {
    CursorFrames frames;
    if (!frames.Ok()) return state.SkipWithError("no display device, demo data or animated cursor");
    CGameMode& game = frames.m_scene.m_game;
    for (auto _ : state) {
        frames.NextPicture();
        if (!game.RedrawCursorAlone(false)) return state.SkipWithError("the device keeps no frame");
        FinishGpuWork();
    }
}
BENCHMARK(BM_CursorRedrawnAlone)->Unit(benchmark::kMillisecond);

void BM_CursorRedrawnWithTheScene(benchmark::State& state) {
    CursorFrames frames;
    if (!frames.Ok()) return state.SkipWithError("no display device, demo data or animated cursor");
    CGameMode& game = frames.m_scene.m_game;
    for (auto _ : state) {
        frames.NextPicture();
        DrawWholeFrame(game);
        FinishGpuWork();
    }
}
BENCHMARK(BM_CursorRedrawnWithTheScene)->Unit(benchmark::kMillisecond);

void BM_IdleFieldFrame(benchmark::State& state) {
    ManualClockField frames;
    if (!frames.Ok()) return state.SkipWithError("no display device or demo data");
    const uint64_t presentedBefore = platform::FramesPresented();
    for (auto _ : state) {
        frames.NextPeriod();
        frames.m_scene.m_game.OnUpdate();
        FinishGpuWork();
    }
    state.counters["frames"] = benchmark::Counter(double(platform::FramesPresented() - presentedBefore),
                                                  benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IdleFieldFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// The same tick's scene work and the same drawing without the game mode around them: the effects, the
// objects, the water and the camera moved, then the view, the windows and the cursor drawn and presented.
void BM_IdleFieldDrawnAlone(benchmark::State& state) {
    ManualClockField frames;
    if (!frames.Ok()) return state.SkipWithError("no display device or demo data");
    CGameMode& game = frames.m_scene.m_game;
    CWorld& world = *game.m_world;
    for (auto _ : state) {
        frames.NextPeriod();
        if (CEffectMgr* effects = CEffectMgr::GetInstance()) effects->Process();
        world.ProcessObjects();
        if (world.m_ground) world.m_ground->UpdateWater();
        game.m_view->Update();
        DrawWholeFrame(game);
        FinishGpuWork();
    }
}
BENCHMARK(BM_IdleFieldDrawnAlone)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
