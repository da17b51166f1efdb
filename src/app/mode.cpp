// The mode base: state changes, base messages, the mouse balloon, the cursor type and the fades.
#include "app/mode.h"
#include "core/mode_msgs.h"

#include <algorithm>

#include "app/bgm_fade_threads.h"
#include "app/main_window.h"
#include "app/mode_host.h"
#include "app/sound_system.h"
#include "app/startup_settings.h"
#include "context/client_context.h"
#include "context/options.h"
#include "context/resource_names.h"
#include "core/error_box.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/window.h"
#include "render/display_device.h"
#include "render/embedded_fonts.h"
#include "render/primitives_2d.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

constexpr uint32_t kFadeMs = 255;
constexpr uint32_t kBalloonLifeMs = 100;
// The longest a paced loop sleeps before it polls the connection and steps the logic again: while
// anything moves it wakes at the display's rate anyway, so this only delays the packets that end a
// still second (a twentieth of a second at most), and it keeps idling at a few per cent of a core.
constexpr uint32_t kPacedLoopPollMs = 50;

// A fade steps on while it is the only one and the sound system is not going down.
bool IsNewestFade() { return g_bgmFadeThreads.Running() == 1 && !g_bgmFadeThreads.IsStopping(); }

// Waits for the older fades to give up; false when the sound system goes down meanwhile or a
// newer fade has started (two fades started together would otherwise wait on each other forever).
bool WaitToBeNewestFade(uint32_t ticket) {
    while (!IsNewestFade()) {
        if (g_bgmFadeThreads.IsStopping() || g_bgmFadeThreads.NewestTicket() != ticket) return false;
        platform::SleepMs(5);
    }
    return true;
}

}  // namespace

CMode::CMode() : m_cursorAniStart(platform::NowMs()) {}
CMode::~CMode() = default;

int CMode::Run() { return 0; }
void CMode::OnInit(const char*) {}
void CMode::OnExit() {}
void CMode::OnUpdate() {}
void CMode::ProcessFrame(int) {}
void CMode::OnChangeState(int) {}

intptr_t CMode::SendMsg(int message, intptr_t arg1, intptr_t, intptr_t, intptr_t) {
    switch (message) {
        case mode_msgs::kQuit: g_modeHost.Quit(); break;
        case mode_msgs::kScreenShot:
            m_screenShotRequest = 1;
            if (arg1) m_screenShotCaption = reinterpret_cast<const char*>(arg1);
            break;
        default: break;
    }
    return 0;
}

int CMode::RunLoop(AfterFrame after) {
    while (m_loopCond && !g_mainWindowState.quitRequested) {
        const uint32_t frameStart = platform::NowMs();
        if (!g_windowMgr.m_modalWnd && m_nextState != -1) {
            m_curState = m_nextState;
            m_stateFrameCount = 0;
            m_nextState = -1;
            OnChangeState(m_curState);
        }
        const bool shownBefore = platform::FramesPresented() > 0;
        OnUpdate();
        // What start-up left for later loads once a frame is on screen and the loop goes on.
        if (shownBefore && !g_mainWindowState.quitRequested) CEmbedFont::InstallPending();
        SaveStartupSettingsOnceShown();
        if (after == AfterFrame::CountStateFrame) {
            ++m_stateFrameCount;
            continue;
        }
        // The loop ends with this frame: the fade-out starts at once rather than after the frame's wait.
        if (!m_loopCond || g_mainWindowState.quitRequested) continue;
        // A frame that was wanted but not drawn (an inactive full screen) would otherwise spin the
        // loop, so it lasts a display frame at least.
        const uint32_t now = platform::NowMs();
        platform::WaitMessage(std::max(
            {m_pacing.WaitMs(now, kPacedLoopPollMs), CFramePacing::FramePeriodLeft(frameStart, now), 1u}));
    }
    FadeOut(false);
    return 1;
}

int CMode::ShowBalloonText(const std::string& text, int x, int y, uint32_t colour) {
    if (text.empty()) return 0;
    std::string shown;
    CResourceNames::UnderscoreToSpace(text, shown);
    m_balloonTime = platform::NowMs();
    if (m_balloon) {
        g_windowMgr.BringToFront(m_balloon);
    } else {
        m_balloon = new UITransBalloonText();
        m_balloon->Create(8, 8);
        g_windowMgr.AddWindow(m_balloon);
    }
    m_balloon->SetText(shown, 35);
    m_balloon->m_fontColor = (colour & 0x00FF00) | (colour >> 16 & 0xFF) | (colour & 0xFF) << 16;
    m_balloon->m_fontColor2 = 0;
    m_balloon->SetBackdropColor(0x88000000);
    const int maxX = g_windowMgr.GetScreenWidth() - m_balloon->GetWidth() + 3;
    const int maxY = g_windowMgr.GetScreenHeight() - m_balloon->GetHeight() + 3;
    m_balloon->Move(std::min(std::max(x, -3), maxX), std::min(std::max(y, -3), maxY));
    return 1;
}

void CMode::RemoveBalloonText() {
    if (m_balloon) g_windowMgr.RemoveWindow(m_balloon);
    m_balloon = nullptr;
    m_balloonTime = platform::NowMs();
}

void CMode::ExpireBalloonText() {
    if (m_balloon && platform::NowMs() - m_balloonTime >= kBalloonLifeMs) RemoveBalloonText();
}

void CMode::SetCursor(int type) {
    if (type == m_cursorType) return;
    m_cursorType = type;
    m_cursorFrame = 0;
    m_cursorAniStart = platform::NowMs();
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrCursorType, type, 0, 0, 0);
}

void CMode::DrawFadeIn() {
    if (m_isFadeInPending) {
        m_fadeStartTime = platform::NowMs();
        StartBgmFade(g_clientContext.Options().m_bgmVolume);
        m_isFadeInPending = 0;
    }
    const uint32_t elapsed = platform::NowMs() - m_fadeStartTime;
    if (elapsed < kFadeMs)
        DrawFilledRect(0, 0, g_clientContext.m_display.width, g_clientContext.m_display.height,
                       (kFadeMs - elapsed) << 24);
}

bool CMode::IsFadeInRunning() const {
    return m_isFadeInPending || platform::NowMs() - m_fadeStartTime < kFadeMs;
}

void CMode::FadeOut(bool withLogo) {
    const CErrorBoxesToLog noBoxWhileDrawing;
    StartBgmFade(0);
    // Nobody watches the way out of a start-up timing.
    if (platform::IsQuittingAfterFirstFrame()) return;
    m_fadeStartTime = platform::NowMs();
    g_displayDevice.SaveBackBuffer();
    for (uint32_t elapsed = 0; elapsed < kFadeMs; elapsed = platform::NowMs() - m_fadeStartTime) {
        const uint32_t frameStart = platform::NowMs();
        DrawFilledRect(0, 0, g_clientContext.m_display.width, g_clientContext.m_display.height,
                       elapsed << 24);
        if (withLogo)
            g_windowMgr.DrawBitmapToScreen(g_clientContext.m_display.width - 192,
                                           g_clientContext.m_display.height - 122,
                                           CResourceCache::GetInstance().Get("qel_logo.bmp"));
        if (g_sceneRendererState.renderer && g_sceneRendererState.renderer->DrawFrame())
            g_sceneRendererState.renderer->Flip(true);
        g_displayDevice.RestoreBackBuffer();
        // Input waits until the next mode, so the fade sleeps rather than waking for it; the last
        // sleep ends with the fade, so quitting waits no longer than the fade lasts.
        const uint32_t now = platform::NowMs();
        const uint32_t fadeLeft = kFadeMs - std::min(kFadeMs, now - m_fadeStartTime);
        platform::SleepMs(std::min(CFramePacing::FramePeriodLeft(frameStart, now), fadeLeft));
    }
}

int BgmFadeThreadProc(int target) {
    const uint32_t ticket = g_bgmFadeThreads.Enter();
    if (g_clientContext.Options().m_bgmVolume == 0) {
        g_bgmFadeThreads.Leave();
        return -1;
    }
    if (!WaitToBeNewestFade(ticket)) {
        g_bgmFadeThreads.Leave();
        return 0;
    }
    if (target > 0) {
        PauseBgm(0);
        for (int v = 0; v < target && IsNewestFade(); ++v) {
            SetBgmVolume(v);
            platform::SleepMs(10);
        }
    } else {
        bool complete = true;
        for (int v = GetBgmVolume(); v >= 1; --v) {
            if (!IsNewestFade()) {
                complete = false;
                break;
            }
            SetBgmVolume(v);
            platform::SleepMs(10);
        }
        if (complete) PauseBgm(1);
    }
    g_bgmFadeThreads.Leave();
    return 0;
}

void StartBgmFade(int target) { g_bgmFadeThreads.Start(BgmFadeThreadProc, target); }
