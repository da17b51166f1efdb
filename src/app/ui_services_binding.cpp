// The window framework's hooks served by the shell's mouse, the mode host and the replay manager.
#include "app/ui_services_binding.h"

#include "app/client_info.h"
#include "app/language.h"
#include "app/main_window.h"
#include "app/mode.h"
#include "app/mode_host.h"
#include "app/mode_screen.h"
#include "app/mouse_input.h"
#include "app/opening_movie.h"
#include "app/setup_options.h"
#include "app/sound_system.h"
#include "app/word_filter.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/state_timers.h"
#include "platform/display.h"
#include "platform/process.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "ui/ui_draw_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/ui_shell_port.h"
#include "ui/ui_text_port.h"
#include "ui/windows/status/settings_wnds.h"

namespace {

// Points the hooks of the window framework's ports at the shell, the current mode, the replay
// manager and the language. The hooks are lambdas without captures or plain function pointers, so
// they hold no state and look their target up at the time of the call; a change of mode needs no
// new registration. Hooks that need the current mode test it for null first and fall back to a
// neutral answer. The two mode numbers here are compared with the number that the mode host keeps
// beside its current mode.
constexpr int kLoginModeNumber = 0, kGameModeNumber = 1;

UIMouseInput ReadMouse() {
    UIMouseInput input;
    input.x = g_mouse.m_x;
    input.y = g_mouse.m_y;
    // With swapped buttons the right button's state is handed out as primary and the left one's as
    // secondary, so the windows work with roles and need not know the setting.
    const bool swapped = g_mouse.m_buttonsSwapped != 0;
    input.primary = swapped ? g_mouse.m_rightState : g_mouse.m_leftState;
    input.secondary = swapped ? g_mouse.m_leftState : g_mouse.m_rightState;
    // The wheel and movement deltas are read without being reset here; two reads with no mouse
    // update between them give the same movement twice.
    input.wheel = g_mouse.m_deltaWheel;
    input.dx = g_mouse.m_deltaX;
    input.dy = g_mouse.m_deltaY;
    return input;
}

}  // namespace

void RegisterUIServices() {
    // The four functions are matched to the volume hooks by position, so their order must follow
    // the order of the members.
    g_uiSoundVolumes = {&GetEffectVolume, &SetBgmVolume, &SetEffectVolume, &Set3dEffectVolume};
    g_uiInput.readMouse = &ReadMouse;
    g_uiInput.setCursor = [](int type) {
        if (g_modeHost.m_curMode) g_modeHost.m_curMode->SetCursor(type);
    };
    // Without a current mode the message is dropped and the answer is 0, which a caller cannot
    // tell from a mode that answered 0 itself.
    g_uiMode.sendModeMsg = [](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
        return g_modeHost.m_curMode ? g_modeHost.m_curMode->SendMsg(msg, v1, v2, v3, v4) : 0;
    };
    // Runs one update of the current mode from inside the window code; false tells the caller that
    // there was no mode to run.
    g_uiMode.runModeFrame = [] {
        if (!g_modeHost.m_curMode) return false;
        g_modeHost.m_curMode->OnUpdate();
        return true;
    };
    g_uiShell.isQuitting = [] { return !g_modeHost.m_isRunning || g_mainWindowState.quitRequested; };
    g_uiReplay.isReplayPlayback = [] { return g_replayFlag != 0; };
    g_uiShell.programKey = [] { return g_clientInfoValues.regPath; };
    // A pointer to the option itself, not its present value, so a change made through the hook
    // lands in the setup options at once.
    g_uiShell.showTipsAtStartup = &g_setupOptions.showTipsAtStartup;
    g_uiShell.quitProgram = [] { g_modeHost.Quit(); };
    g_uiShell.playOpeningMovie = [] { g_openingMovie.Play(0); };
    g_uiShell.openRegistrationPage = [] {
        platform::process::OpenDocument(g_clientInfoValues.registrationWeb);
    };
    // Gives the file manager its replay manager and the player's account id and sex as they are at
    // this call, so it has to run again after a change of character.
    g_uiShell.prepareReplayList = [] {
        CReplayFileMgr* files = GetReplayFileMgr();
        files->SetReplayMgr(GetReplayMgr());
        files->m_accountId = g_clientContext.PlayerStatus().m_accountId;
        files->m_sex = g_clientContext.PlayerName().GetSex();
    };
    g_uiDraw.drawTexturedQuad = [](int left, int top, int right, int bottom, float depth, uint32_t colour,
                                   CTexture* texture) {
        DrawTexturedQuad({left, top, right, bottom}, 0, depth, colour, texture, 0, 0, 1, 1);
    };
    g_uiShell.startVariant = [] { return g_clientInfoValues.loginBackground; };
    // The number alone does not decide: while no mode exists the answer is false, whatever number
    // the host still holds.
    g_uiMode.isGameMode = [] {
        return g_modeHost.m_curMode && g_modeHost.m_curModeNumber == kGameModeNumber;
    };
    g_uiMode.isLoginMode = [] {
        return g_modeHost.m_curMode && g_modeHost.m_curModeNumber == kLoginModeNumber;
    };
    g_uiReplay.isReplayRecording = [] { return GetReplayMgr()->IsRecording(); };
    g_uiReplay.isReplayIdle = [] { return GetReplayMgr()->m_mode == CReplayMgr::kIdle; };
    g_uiReplay.isReplayHeld = [] { return GetReplayMgr()->IsPlaybackHeld(); };
    // Without a language the step is one byte, so a loop over the text still moves forward: from 5
    // to 6.
    g_uiText.charNext = [](std::string_view text, size_t pos) {
        const CLanguage* language = GetLanguage();
        return language ? language->CharNext(text, pos) : pos + 1;
    };
    g_uiText.textInput = []() -> UITextInput* {
        return GetLanguage() ? &g_languageStateObject.Object().textInput : nullptr;
    };
    g_uiMode.showBalloonText = [](const std::string& text, int x, int y, uint32_t colour) {
        if (g_modeHost.m_curMode) g_modeHost.m_curMode->ShowBalloonText(text, x, y, colour);
    };
    // Id 0 asks for the basic info window; any other id is answered with the state of the basic
    // buttons.
    g_uiReplay.replayWindowShown = [](int id) {
        const CReplayMgr* replay = GetReplayMgr();
        return id == 0 ? replay->m_basicInfoShown : replay->m_basicButtonsShown;
    };
    g_uiReplay.isReplayChatShown = [] { return GetReplayMgr()->IsChatShown(); };
    g_uiReplay.isReplayShortcutShown = [] { return GetReplayMgr()->IsShortcutShown(); };
    // The bounds test keeps the read inside the eight bytes used here: index 7 is read, while -1
    // and 8 give 0.
    g_uiReplay.replayOptionByte = [](int index) {
        return index >= 0 && index < 8 ? GetReplayMgr()->m_optionBlock[index] : uint8_t(0);
    };
    // The hook takes the bytes before the length, but RecordPacket wants the length first.
    g_uiReplay.recordPacket = [](const uint8_t* bytes, int length, int timing) {
        return GetReplayMgr()->RecordPacket(length, bytes, timing, 0);
    };
    g_uiText.isTextClean = [](std::string_view text) { return g_wordFilter.IsClean(text); };
    g_uiShell.loadingPictures = [] { return &g_loadingPictures; };
}
