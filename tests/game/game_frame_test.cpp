// One frame of the game mode on the test clock: the input pass twice whatever the ticks, the world,
// the effects, the water and the camera once per elapsed period (the world and the camera also in
// a frame without one), and a frame drawn, presented and given its clock only when it can be.
#include <gtest/gtest.h>

#include <memory>

#include "actor/game_object.h"
#include "app/main_window.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/framework/effect.h"
#include "effect/framework/effect_mgr.h"
#include "game/game_frame_state.h"
#include "game/overlays.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "render/scene_renderer.h"
#include "support/display_fixture.h"
#include "support/game_stage.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "world/frame_markers.h"
#include "world/ground15.h"
#include "world/view.h"
#include "world/world.h"

using testing_support::GameStage;
using testing_support::StageClock;

namespace {

// The expected values in the case table are filled by position, so the order of these fields must
// match the table's columns.
struct Counts {
    int ticks = 0, worldSteps = 0, viewUpdates = 0, water = 0, effects = 0, inputPasses = 0, renders = 0,
        presents = 0, clocks = 0;
    bool operator==(const Counts&) const = default;
};
// GoogleTest finds this by its name and argument type and uses it in failure messages, so a
// mismatch shows named counts instead of raw bytes.
void PrintTo(const Counts& c, std::ostream* out) {
    *out << "ticks " << c.ticks << ", world " << c.worldSteps << ", view " << c.viewUpdates << ", water "
         << c.water << ", effects " << c.effects << ", input " << c.inputPasses << ", renders " << c.renders
         << ", presents " << c.presents << ", clocks " << c.clocks;
}

// An ownerless effect that is never culled: its frame counter counts the effect manager's steps.
class StepCountingEffect : public CEffect {
public:
    static constexpr int32_t kKind = 59999;
    StepCountingEffect() : CEffect(kKind) {}
    // One expression clears the flag and returns false.
    bool Update() override { return m_culled = false; }
};

// Each call is counted and then passed on to the real view, so the frame does its normal work. The
// counter pointer must be set before the first frame, as neither method checks it for null.
class CountingView : public CView {
public:
    void Update() override {
        ++m_counts->viewUpdates;
        CView::Update();
    }
    void Render() override {
        ++m_counts->renders;
        CView::Render();
    }
    Counts* m_counts = nullptr;
};

// It stands in the world's owned list, so its calls show how often the world was stepped.
class CountingObject : public CGameObject {
public:
    explicit CountingObject(Counts& counts) : m_counts(counts) {}
    bool OnProcess() override {
        ++m_counts.worldSteps;
        return true;
    }
    Counts& m_counts;
};

// The window manager processes its windows once per input pass.
class CountingWindow : public UIWindow {
public:
    explicit CountingWindow(Counts& counts) : m_counts(counts) {}
    void OnProcess() override { ++m_counts.inputPasses; }
    Counts& m_counts;
};

class GameFrame : public DisplayTest {
protected:
    // The device full screen, so that an inactive application draws nothing.
    void OpenFullScreen() {
        platform::SurfaceDesc mode;
        mode.width = kWidth;
        mode.height = kHeight;
        mode.pixelFormat.bitCount = 32;
        ASSERT_EQ(g_displayDevice.Init(platform::MainWindow(), nullptr, &platform::IID_IDirect3DHALDevice,
                                       &mode, kDisplayFullScreen | kDisplayDoubleBuffer | 4),
                  0);
        // The inactive case depends on this: the rule that nothing is drawn is tested for a
        // full-screen device.
        ASSERT_TRUE(g_displayDevice.IsFullScreen());
        // The renderer can be made once the device is initialised, and it goes into the global
        // that the frame draws with.
        g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
        ASSERT_NE(g_sceneRendererState.renderer, nullptr);
    }
};

}  // namespace

TEST_F(GameFrame, TicksStepTheLogicAndTheFrameIsDrawnOnlyWhenItCan) {
    ASSERT_NO_FATAL_FAILURE(OpenFullScreen());
    if (!CEffectMgr::GetInstance()) CEffectMgr::CreateInstance();
    GameStage stage;
    stage.Enter();
    CEffectMgr& effectMgr = *CEffectMgr::GetInstance();
    // The kind must be registered before CreateEffect is asked for it, since the manager builds
    // the effect through this allocator.
    effectMgr.Register(StepCountingEffect::kKind, std::make_unique<CEffectAllocator<StepCountingEffect>>());
    const CEffect* stepCounter = effectMgr.CreateEffect(0, StepCountingEffect::kKind, 0, 0, 0, 0);
    ASSERT_NE(stepCounter, nullptr);
    CGameMode& game = stage.game;
    Counts counts;
    auto view = std::make_unique<CountingView>();
    // The stage has already been entered with its own view, so the replacement must be given the
    // world by hand.
    view->m_world = game.m_world.get();
    view->m_counts = &counts;
    game.m_view = std::move(view);
    game.m_world->m_ownedObjects.push_back(new CountingObject(counts));
    g_windowMgr.AddWindow(new CountingWindow(counts));
    // This renderer has the working one's pixel format but a null second argument. A frame on it
    // is begun and then fails, which separates the render count from the presents and clocks.
    CSceneRenderer broken(g_sceneRendererState.renderer->PixelFormatKind(), nullptr);

    const uint32_t period = g_frameTimer.framePeriod;
    struct Case {
        const char* name;
        uint32_t elapsedMs;
        bool active, drawFails;
        Counts expected;
    };
    // One millisecond short of a period gives no tick, yet the world and the view still run once.
    // Three periods step them three times while input stays at 2 and drawing at 1. The unused time
    // of the first case does not disturb the later ones: it is less than a period, and the next
    // steps are whole periods.
    const Case cases[] = {
        {"no tick", period - 1, true, false, {0, 1, 1, 0, 0, 2, 1, 1, 1}},
        {"three ticks", 3 * period, true, false, {3, 3, 3, 3, 3, 2, 1, 1, 1}},
        {"inactive full screen", period, false, false, {1, 1, 1, 1, 1, 2, 0, 0, 0}},
        {"failed frame", 0, true, true, {0, 1, 1, 0, 0, 2, 1, 0, 0}},
    };
    // The frame pacing reads the platform clock: it moves with the stage's, whatever the machine's speed.
    platform::UseManualClock(true, 50000);
    // Reset after the switch to the manual clock, so the timer does not measure from a real time.
    ResetFrameTimer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSceneRenderer* renderer = c.drawFails ? &broken : g_sceneRendererState.renderer;
        CSceneRenderer* working = g_sceneRendererState.renderer;
        g_sceneRendererState.renderer = renderer;
        g_mainWindowState.isAppActive = c.active;
        counts = {};
        // These counters run on from case to case, so their values before the frame are kept and
        // subtracted afterwards. The ones in counts start from zero instead.
        const int water = game.m_world->m_ground->m_waterCounter, effects = stepCounter->m_frame;
        const int presents = renderer->TotalFrames(), clocks = renderer->m_clockDigitFrames;
        // The stage's clock and the platform's manual clock are moved by the same amount; if one
        // stood still, the logic and the frame pacing would disagree.
        StageClock::now += c.elapsedMs;
        platform::SleepMs(c.elapsedMs);
        game.OnUpdate();
        // This is read without a subtraction, because it holds the ticks of the latest frame: 3
        // after the second case and 1 after the third.
        counts.ticks = g_frameMarkers.tickCount;
        counts.water = game.m_world->m_ground->m_waterCounter - water;
        counts.effects = stepCounter->m_frame - effects;
        counts.presents = renderer->TotalFrames() - presents;
        counts.clocks = renderer->m_clockDigitFrames - clocks;
        EXPECT_EQ(counts, c.expected);
        // The working renderer goes back before the next case, which reads it again from this
        // global.
        g_sceneRendererState.renderer = working;
    }
    // The clock and the active flag are global, so they are restored for the tests that follow.
    platform::UseManualClock(false);
    g_mainWindowState.isAppActive = 0;
}

// The drawn frame carries the overlays: a shake of the screen steps once with it.
TEST_F(GameFrame, TheDrawnFrameStepsTheScreenDistortion) {
    ASSERT_NO_FATAL_FAILURE(OpenFullScreen());
    GameStage stage;
    stage.Enter();
    // On a full-screen device an inactive application draws nothing, and the distortion would then
    // not step.
    g_mainWindowState.isAppActive = 1;
    g_clientContext.GameOptionFlags().m_isEffectOn = 1;
    g_overlayState.distortionCycles = 1;
    g_overlayState.distortionMode = 0;
    g_overlayState.distortionStep = 2;
    platform::UseManualClock(true, 50000);
    ResetFrameTimer();
    const uint32_t presents = g_sceneRendererState.renderer->TotalFrames();
    StageClock::now += g_frameTimer.framePeriod;
    platform::SleepMs(g_frameTimer.framePeriod);
    stage.game.OnUpdate();
    // Restored before the assertions, so that a failed one cannot leave the manual clock on for
    // other tests.
    platform::UseManualClock(false);
    g_mainWindowState.isAppActive = 0;
    // Exactly one frame must have been presented, otherwise the step from 2 to 4 below would not
    // show what a single drawn frame does.
    ASSERT_EQ(g_sceneRendererState.renderer->TotalFrames(), presents + 1);
    EXPECT_EQ(g_overlayState.distortionStep, 4);
}
