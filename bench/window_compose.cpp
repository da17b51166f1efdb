// Composing 30 top-level windows (three children each) with the window manager's drawing step and
// the renderer's frame. The pair: both draw the same windows' surfaces into the same frame, presented
// once before timing and finished on the GPU each iteration; the clean side draws from what the
// surfaces hold, the baseline redraws and uploads every window first, as a frame without the
// windows' caches would.
#include <benchmark/benchmark.h>

#include "render/dc.h"
#include "render/scene_renderer.h"
#include "support/offscreen_display.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kWindows = 30, kWidth = 800, kHeight = 600, kWindowW = 180, kWindowH = 140;

// Fills its surface with one colour, as a plain window paints its background.
class FilledWnd : public UIWindow {
public:
    explicit FilledWnd(uint32_t abgr) : m_abgr(abgr) {}
    void OnDraw() override { m_dc->Clear(nullptr, m_abgr); }

private:
    uint32_t m_abgr;
};

bool OpenScreen() {
    if (!OpenOffscreenRenderer(kWidth, kHeight)) return false;
    for (int i = 0; i < kWindows; ++i) {
        auto* window = new FilledWnd(0xFF000000u | uint32_t(i * 0x070503));
        window->Create(kWindowW, kWindowH);
        window->Move(i % 6 * 100, i / 6 * 90);
        for (int c = 0; c < 3; ++c) {
            auto* child = new FilledWnd(0xFF404040u + uint32_t(c * 0x300000));
            child->Create(50, 30);
            child->Move(10 + c * 55, 40);
            window->AddChild(child);
        }
        g_windowMgr.AddWindow(window);
    }
    return true;
}

void Compose(benchmark::State& state, bool dirty) {
    if (!g_sceneRendererState.renderer && !OpenScreen()) {
        state.SkipWithError("no display device");
        return;
    }
    const auto frame = [dirty] {
        if (dirty) g_windowMgr.InvalidateAllWindows();
        g_sceneRendererState.renderer->ClearFrame(true);
        g_windowMgr.OnDraw();
        g_sceneRendererState.renderer->DrawFrame();
    };
    frame();
    PresentOnce();
    for (auto _ : state) {
        frame();
        FinishGpuWork();
    }
}

void BM_ComposeCleanWindows(benchmark::State& state) { Compose(state, false); }
void BM_ComposeDirtyWindows(benchmark::State& state) { Compose(state, true); }

}  // namespace

BENCHMARK(BM_ComposeCleanWindows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeDirtyWindows)->Unit(benchmark::kMicrosecond);
