// Composing windows on the screen through the real display device: overlapping top-level windows
// with children, one mid-fade, one over a backdrop with a queued screen quad, against a golden image.
#include <gtest/gtest.h>

#include "panel_golden.h"
#include "render/dc.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "support/display_fixture.h"
#include "support/golden_image.h"
#include "ui/ui_input_port.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

constexpr uint32_t kNow = 50000;

// Fills its surface with one ARGB colour and optionally leaves a key-coloured hole.
class FilledWnd : public UIWindow {
public:
    FilledWnd(uint32_t argb, bool hole = false) : m_argb(argb), m_hole(hole) {}
    void OnDraw() override {
        m_dc->Clear(nullptr, Abgr(m_argb));
        if (m_hole) {
            const platform::Rect hole{m_w / 4, m_h / 4, m_w * 3 / 4, m_h * 3 / 4};
            m_dc->Clear(&hole, Abgr(kKeyColor));
        }
    }
    static uint32_t Abgr(uint32_t argb) {
        return (argb & 0xFF00FF00) | (argb & 0xFF) << 16 | (argb >> 16 & 0xFF);
    }

private:
    uint32_t m_argb;
    bool m_hole;
};

// A translucent red backdrop around it, and a small quad queued above its surface each frame.
class BackdropWnd : public FilledWnd {
public:
    using FilledWnd::FilledWnd;
    bool GetBackdrop(UIBackdrop* out) override {
        out->x = m_x - 12;
        out->y = m_y - 12;
        out->w = m_w + 24;
        out->h = m_h + 24;
        out->color = 0x80FF0000;
        return true;
    }
    void OnDraw() override {
        FilledWnd::OnDraw();
        RenderPrim* prim = g_sceneRendererState.renderer->AllocPrim();
        prim->texture = g_textureCache.DefaultTexture();
        const float l = float(m_x + m_w - 16), t = float(m_y - 6), r = l + 24, b = t + 24;
        const float xs[2] = {l, r}, ys[2] = {t, b};
        for (int i = 0; i < 4; ++i)
            prim->quad[i] = {xs[i & 1], ys[i >> 1], 0.000001f, 0.999999f, 0xFF00FFFF, 0xFFFFFFFF, 0, 0};
        m_screenDraws.push_back(prim);
    }
};

UIWindow* Made(UIWindow* window, int x, int y, int w, int h, UIWindow* parent = nullptr) {
    window->Create(w, h);
    window->Move(x, y);
    if (parent)
        parent->AddChild(window);
    else
        g_windowMgr.AddWindow(window);
    return window;
}

class ComposeTest : public DisplayTest {
protected:
    void SetUp() override {
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        g_uiInput.now = [] { return kNow; };
    }
    void TearDown() override {
        g_windowMgrObject.Destroy();
        g_windowMgrObject.Construct();
        DisplayTest::TearDown();
    }
};

}  // namespace

TEST_F(ComposeTest, OverlappingWindowsFadesBackdropsAndQueuedQuadsComposeInDrawListOrder) {
    Open();
    g_sceneRendererState.renderer = g_displayDevice.CreateRenderer();
    ASSERT_NE(g_sceneRendererState.renderer, nullptr);

    UIWindow* back = Made(new FilledWnd(0xFF203080), 10, 10, 120, 90);
    Made(new FilledWnd(0xFFE04040), 10, 10, 50, 30, back);
    Made(new FilledWnd(0xFF40C040, true), 70, 50, 40, 30, back);

    UIWindow* fading = Made(new FilledWnd(0xFFC0C0C0), 80, 50, 110, 80);
    Made(new FilledWnd(0xFFF0E020), 20, 20, 40, 30, fading);
    fading->m_alpha = 160;
    fading->m_alphaTarget = 64;
    fading->m_fadeStartTime = kNow - 3 * 16;  // three periods in: the next frame shows alpha 157

    Made(new BackdropWnd(0xFF6060FF, true), 160, 120, 70, 50);
    UIWindow* hidden = Made(new FilledWnd(0xFFFFFFFF), 0, 0, 256, 192);
    hidden->SetShow(0);

    ASSERT_TRUE(DrawWindowsFrame(0xFF000000));
    EXPECT_EQ(fading->m_alpha, 157u);
    EXPECT_TRUE(testing_support::MatchesGolden("tests/ui/golden/compose.png", ReadScreen(), kWidth, kHeight));
}
