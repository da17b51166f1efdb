// The login mode: its life, its boxes and the messages the handlers send it.
#include "login/login_mode.h"
#include "login/login_codes.h"

#include <cstring>

#include "app/client_info.h"
#include "app/main_window.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "core/msg_string_table.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "render/dc.h"
#include "render/display_device.h"
#include "render/font_dc.h"
#include "render/scene_renderer.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kTitleWidth = 200, kTitleHeight = 24;

}  // namespace

CLoginMode::CLoginMode() {
    m_loopCond = 1;
    m_nextKeepAlive = platform::NowMs() + kKeepAliveMs;
}

CLoginMode::~CLoginMode() = default;

uint32_t CLoginMode::DefaultClock() { return platform::NowMs(); }

int CLoginMode::Run() { return RunLoop(AfterFrame::CountStateFrame); }

void CLoginMode::OnInit(const char*) { m_isFadeInPending = 1; }

int CLoginMode::ShowBox(const std::string& text, int kind, bool forward) {
    return g_windowMgr.ErrorMsg(text.c_str(), kind, 1, forward ? 1 : 0, 0, "메시지", 280, 120);
}

int CLoginMode::ShowMsgBox(int message, int kind, bool forward) {
    return ShowBox(GetMsgStr(message), kind, forward);
}

CHARACTER_INFO* CLoginMode::FindCharacterBySlot(int slot) {
    for (int i = 0; i < m_charCount; ++i)
        if (m_characters[i].slot == slot) return &m_characters[i];
    return nullptr;
}

void CLoginMode::DropToLoginDecision() {
    GetConnection()->Disconnect();
    m_isAwaitingAccountId = false;
    m_nextState = 3;
}

// Least stand-in until the wait window is built: the window is made and its text kept here.
void CLoginMode::ShowWaitText(int message) {
    g_windowMgr.MakeWindow(kWaitWindow);
    m_waitText = GetMsgStr(message);
}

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
    PollNetwork();
    g_mouse.Poll();
    if (g_renderer) {
        if (!m_title) PaintTitle();
        g_renderer->ClearFrame(true);
        m_title->DrawToScreen(16, g_clientHeight - kTitleHeight - 16, kTitleWidth, kTitleHeight, 0xFFFFFFFF);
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
