// The login mode: its life, its boxes and the messages the handlers send it.
#include "login/login_mode.h"
#include "login/login_codes.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "app/main_window.h"
#include "app/mode_host.h"
#include "app/mouse_input.h"
#include "app/sound_system.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/login_values.h"
#include "context/resource_names.h"
#include "context/state_resets.h"
#include "context/window_ids.h"
#include "core/error_box.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "data/guild_info.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "platform/window.h"
#include "quest/entryqueue/entry_queue_mgr.h"
#include "render/display_device.h"
#include "render/scene_renderer.h"
#include "res/resource_cache.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/wait_wnd.h"

namespace {

constexpr int32_t kMakingDefaults[8] = {5, 5, 5, 5, 5, 5, 0, 1};
// The longest the loop waits for input before it polls the connection again, and before it looks at
// its time-outs while there is no connection to poll.
constexpr uint32_t kPollMs = 16, kUnconnectedPollMs = 100;
// An edit control's caret shows and hides in phases of this length.
constexpr uint32_t kCaretPhaseMs = 500;

// The services whose login screen has the backdrop.
bool HasLoginBackdrop() {
    for (int type : {0, 1, 3, 4, 8, 9, 10, 11, 12, 14})
        if (g_serviceSettings.serviceType == type) return true;
    return false;
}

}  // namespace

CLoginMode* CurrentLoginMode() { return static_cast<CLoginMode*>(g_modeHost.GetLoginMode()); }

CLoginMode::CLoginMode() {
    m_loopCond = 1;
    m_nextKeepAlive = m_clock() + kKeepAliveMs;
}

CLoginMode::~CLoginMode() = default;

uint32_t CLoginMode::DefaultClock() { return platform::NowMs(); }

int CLoginMode::Run() { return RunLoop(AfterFrame::CountStateFrame); }

void CLoginMode::OnInit(const char*) {
    StopBgm();
    g_mouse.ClearButtons();
    std::copy(std::begin(kMakingDefaults), std::end(kMakingDefaults), m_makingParams);
    m_shortText[0] = '\0';
    m_pictureName.clear();
    std::memset(m_deleteAnswer, 0, sizeof m_deleteAnswer);
    m_loopCond = 1;
    m_isFadeInPending = 1;
    // A later login mode starts at the login decision unless the game mode sets the start state again.
    m_curState = g_startupState.firstLoginState;
    m_stateFrameCount = 0;
    m_nextState = -1;
    OnChangeState(m_curState);
    g_startupState.firstLoginState = kStateLoginDecision;
    g_clientContext.LoginValues().m_isLoginEntered = 1;
    g_clientContext.ResetItemState();
    g_guildInfoObject.Get().Clear();
    g_clientContext.ResourceNames().PreloadCommonSprites();
    if (g_clientContext.GameOptionFlags().m_isBgmOn) PlayBgm("bgm\\01.mp3", 0);
    std::memset(m_billing, 0, sizeof m_billing);
    g_clientContext.StateResets().ResetCharacterState();
    if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) queue->ClearCurrentRequest();
}

void CLoginMode::OnExit() {
    StopAllSamples();
    CResourceCache::GetInstance().PurgeAllUnused();
    if (g_sceneRendererState.renderer) g_sceneRendererState.renderer->ReleaseTexturePages();
    m_logText.clear();
}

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
    m_nextState = kStateLoginDecision;
}

// The wait window the state made and kept is the one that shows the text; otherwise one is made.
void CLoginMode::ShowWaitText(int message) {
    UIWindow* window = m_waitWindow ? m_waitWindow : g_windowMgr.MakeWindow(window_ids::kWaitWnd);
    if (auto* wait = dynamic_cast<UIWaitWnd*>(window)) wait->SetText(GetMsgStr(message));
}

void CLoginMode::OnUpdate() { DrawFrame(true); }

void CLoginMode::ProcessFrame(int flag) {
    if (flag)
        GetConnection()->PollKeepError();
    else if (!m_loopCond || g_mainWindowState.quitRequested)
        return;
    DrawFrame(false);
}

// One frame: messages, the connection, the keep-alive, input and time-outs, then the picture when
// something on it changed.
void CLoginMode::DrawFrame(bool withCornerText) {
    const uint64_t messagesBefore = platform::MessagesRemoved();
    ProcessMessages();
    PollNetwork();
    SendKeepAlive();
    g_mouse.Poll();
    g_windowMgr.ProcessInput();
    if (m_loopCond) {
        CheckStateTimeout(m_curState);
        ExpireBalloonText();
    }
    if (g_mainWindowState.needDisplayRestore) {
        g_mainWindowState.needDisplayRestore = 0;
        g_displayDevice.RestoreAllSurfaces();
        g_windowMgr.InvalidateAllWindows();
        ApplyPicture();
        m_pacing.MarkChanged(platform::NowMs());
    }
    // An inactive full-screen program draws nothing, but packets, input and time-outs go on.
    if (!g_mainWindowState.isAppActive && g_displayDevice.IsFullScreen()) {
        platform::SleepMs(16);
        return;
    }
    // A closing program draws nothing more: the loop ends with this pass, and the fade-out draws its own.
    if (g_mainWindowState.quitRequested) return;
    // A screen shot reads back the frame, so it is one of this moment even within the display's rate.
    const CFramePacing::FrameKind frame = TakeFrame(messagesBefore);
    const bool cursorAlone =
        frame == CFramePacing::kCursorFrame && !m_screenShotRequest && RedrawCursorAlone(true);
    if (!cursorAlone && (frame != CFramePacing::kNoFrame || m_screenShotRequest) &&
        g_sceneRendererState.renderer)
        DrawScene(withCornerText);
    else
        g_windowMgr.ProcessWindows();
    ProcessScreenShot();
    const bool connected = GetConnection()->m_socket != platform::net::kInvalidSocket;
    m_pacing.Wait(platform::NowMs(), connected ? kPollMs : kUnconnectedPollMs);
}

CFramePacing::FrameKind CLoginMode::TakeFrame(uint64_t messagesBefore) {
    const uint32_t now = platform::NowMs();
    if (platform::MessagesRemoved() != messagesBefore || m_isFadeInPending || m_stateFrameCount == 0 ||
        m_nextState != -1)
        m_pacing.MarkChanged(now);
    // The character windows animate the characters, and a box may count down, throughout.
    for (int state : {kStateCharList, kStateCharCreation, kStateMakeRequest, kStateDeleteRequest,
                      kStateUnifiedCharChoice})
        if (m_curState == state) m_pacing.MarkChanged(now);
    if (g_windowMgr.m_modalWnd) m_pacing.MarkChanged(now);
    if (g_windowMgr.GetFocusEdit()) m_pacing.DueAt((now / kCaretPhaseMs + 1) * kCaretPhaseMs);
    MarkCursorFrameDue();
    return m_pacing.TakeFrame(now);
}

void CLoginMode::DrawScene(bool withCornerText) {
    const CErrorBoxesToLog noBoxWhileDrawing;
    g_sceneRendererState.renderer->ClearFrame(true);
    g_windowMgr.ProcessWindows();
    const bool backdrop = HasLoginBackdrop();
    if (backdrop) g_windowMgr.DrawLoginBackground();
    if (!backdrop || m_curState == kStateNotice) g_windowMgr.BeginFrame();
    g_windowMgr.OnDraw();
    DrawCursor();
    DrawFadeIn();
    // Screen text is queued with the frame's lists, so the corner text goes in before they are drawn.
    if (withCornerText) g_windowMgr.DrawCornerText();
    if (g_sceneRendererState.renderer->DrawFrame()) g_sceneRendererState.renderer->Flip(true);
}
