// Least stand-in for the login mode.
#include "login/login_mode.h"

#include <cstring>

#include "app/client_info.h"
#include "app/main_window.h"
#include "app/mouse_input.h"
#include "platform/clock.h"
#include "render/dc.h"
#include "render/display_device.h"
#include "render/font_dc.h"
#include "render/scene_renderer.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kTitleWidth = 200, kTitleHeight = 24;

}  // namespace

CLoginMode::CLoginMode() = default;
CLoginMode::~CLoginMode() = default;

int CLoginMode::Run() { return RunLoop(AfterFrame::CountStateFrame); }

void CLoginMode::OnInit(const char*) { m_isFadeInPending = 1; }

// The product name in white with a black shadow, painted once into its own context.
void CLoginMode::PaintTitle() {
    m_title.reset(g_displayDevice.CreateUIDC(kTitleWidth, kTitleHeight));
    CFontDC font;
    font.Attach(m_title.get());
    font.SelectFont(0, 18, 1);
    const int length = int(std::strlen(kProductName));
    for (const auto& [offset, color] : {std::pair{1, 0x000000u}, std::pair{0, 0xFFFFFFu}}) {
        font.SetTextColor(color);
        font.TextOutTagged(4 + offset, 2 + offset, kProductName, length);
    }
    font.Detach();
}

void CLoginMode::OnUpdate() {
    ProcessMessages();
    g_mouse.Poll();
    g_windowMgr.ProcessInput();
    g_windowMgr.ProcessWindows();
    if (g_renderer) {
        if (!m_title) PaintTitle();
        g_renderer->ClearFrame(true);
        g_windowMgr.BeginFrame();
        m_title->DrawToScreen(16, g_clientHeight - kTitleHeight - 16, kTitleWidth, kTitleHeight, 0xFFFFFFFF);
        g_windowMgr.OnDraw();
        DrawFadeIn();
        DrawCursor();
        if (g_renderer->DrawFrame()) {
            ProcessScreenShot();
            g_renderer->Flip(true);
        }
    }
    // Presenting does not wait for the vertical blank here; this keeps the loop from spinning.
    platform::SleepMs(16);
}
