// Least stand-in for the login mode.
#include "login/login_mode.h"

#include "app/main_window.h"
#include "app/mouse_input.h"
#include "platform/clock.h"
#include "render/scene_renderer.h"

int CLoginMode::Run() { return RunLoop(AfterFrame::CountStateFrame); }

void CLoginMode::OnInit(const char*) { m_isFadeInPending = 1; }

void CLoginMode::OnUpdate() {
    ProcessMessages();
    g_mouse.Poll();
    if (g_renderer) {
        g_renderer->ClearFrame(true);
        DrawFadeIn();
        if (g_renderer->DrawFrame()) g_renderer->Flip(true);
    }
    // Presenting does not wait for the vertical blank here; this keeps the loop from spinning.
    platform::SleepMs(16);
}
