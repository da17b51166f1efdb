// The chat commands that flip one of the player's display switches and say so in the chat window.
#include <algorithm>
#include <cstring>

#include "app/client_info.h"
#include "app/mouse_input.h"
#include "app/sound_system.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/on_off_switches.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/file.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "effect/weather_mgr.h"
#include "game/chat_log_file.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_chat.h"
#include "game/mode_music.h"
#include "game/mode_name_balloons.h"
#include "game/talk_type_steps.h"
#include "platform/fs.h"
#include "render/scene_renderer.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

using window_mgr_msgs::kMgrChatLine, window_mgr_msgs::kMgrShowChat;

// A switch with its notice texts and what goes with the flip.
struct SwitchNotice {
    // The messages are looked up by number in the message table. The on number is not always the
    // lower one (113 has 734 for on and 733 for off), so neither can be worked out from the other.
    int talkType, onMsg, offMsg;
    bool refreshOptions = false;
};

// A row here is what makes RunSwitchTalkType claim a talk type. The order of rows does not matter,
// but a second row for the same talk type would never be reached. A number without a switch in
// SwitchOf would be claimed and do nothing.
constexpr SwitchNotice kNotices[] = {
    {7, 31, 32, true},    {8, 23, 24},          {10, 29, 30},      {45, 273, 274, true},
    {46, 271, 272, true}, {47, 276, 277, true}, {53, 317, 318},    {54, 319, 320},
    {105, 701, 702},      {106, 711, 712},      {107, 722, 723},   {108, 717, 718, true},
    {112, 730, 731},      {113, 734, 733},      {119, 765, 766},   {120, 768, 769},
    {135, 805, 806},      {140, 850, 851},      {147, 909, 908},   {163, 1023, 1024},
    {164, 1044, 1045},    {166, 1108, 1109},    {173, 1273, 1274}, {185, 1365, 1366},
    {212, 2180, 2181},
};

// The on/off table's switches, and the few the scripts cannot set.
OnOffSwitch SwitchOf(int talkType) {
    CGameOptionFlags& flags = g_clientContext.GameOptionFlags();
    switch (talkType) {
        // These two point straight at their variables; the other numbers are left to
        // OnOffSwitchOf, whose result may be empty and is tested by the caller.
        case 10: return {&g_frameTimer.frameSkip, nullptr};
        case 185: return {&flags.m_switches.battleChat, nullptr};
        default: return OnOffSwitchOf(talkType);
    }
}

// Flips the switch; true when it is now on.
bool Flip(const OnOffSwitch& setting) {
    // A first byte of zero means off; any other value counts as on and is flipped to 0.
    const bool on = setting.FirstByte() == 0;
    setting.Set(on ? 1 : 0);
    return on;
}

// The comparison is exact, so the name must come with its extension and in lower case.
bool IsChristmasMap(const char* mapName) {
    return std::strcmp(mapName, "wint_vale01.rsw") == 0 || std::strcmp(mapName, "wint.rsw") == 0;
}

// What goes with a flip before its notice.
void BeforeNotice(CGameMode& game, int talkType, bool on) {
    switch (talkType) {
        case 7:
            // Switching on starts the current mode's own track rather than resuming whatever was
            // stopped.
            if (on)
                PlayBgm(game.Music().m_bgmName, 0);
            else
                StopBgm();
            break;
        case 8:
            // On other maps the switch still flips and its notice still appears; only the weather
            // loop is left alone.
            if (!IsChristmasMap(game.m_mapName)) break;
            if (on)
                g_weatherMgr.LaunchLoop();
            else
                g_weatherMgr.StopLoop();
            break;
        case 107: SetServiceFeatureFlags(on, on); break;
        default: break;
    }
}

}  // namespace

void ShowChatNotice(const char* text, uint32_t colour) {
    g_windowMgr.SendText(kMgrChatLine, text, colour, 0, 0);
}
void ShowMsgNotice(int msgNumber, uint32_t colour) { ShowChatNotice(GetMsgStr(msgNumber), colour); }
void ClearChatLine() { g_windowMgr.SendMsg(kMgrShowChat, 0, 0, 0, 0); }

void RefreshOptionWindow() {
    // Does nothing while the option window is closed, so callers need not check for it.
    if (UIWindow* options = g_windowMgr.GetWindow(window_ids::kOptionWnd))
        options->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
}

// The flip comes first because everything after it works with the new state: the side effects, the
// choice of notice, and the option window's refresh at the end. False is returned only for a
// number without a row in kNotices.
bool RunSwitchTalkType(CGameMode& game, int talkType) {
    const auto notice = std::find_if(std::begin(kNotices), std::end(kNotices),
                                     [talkType](const SwitchNotice& n) { return n.talkType == talkType; });
    if (notice == std::end(kNotices)) return false;
    const OnOffSwitch setting = SwitchOf(talkType);
    // A talk type with a row but no switch behind it counts as handled, without a flip or a
    // notice.
    if (!setting) return true;
    const bool on = Flip(setting);
    BeforeNotice(game, talkType, on);
    ClearChatLine();
    ShowMsgNotice(on ? notice->onMsg : notice->offMsg);
    if (notice->refreshOptions) RefreshOptionWindow();
    return true;
}

namespace {

constexpr uint32_t kPlainColour = 0xFFFF, kLoadingColour = 0x6E96FF;
constexpr int kChatLogAdminKind = 7;

// Flips a plain switch; true when it is now on.
bool FlipInt(int& value) {
    // Any non-zero value becomes 0, so after the first flip the variable holds just 0 or 1.
    value = value ? 0 : 1;
    return value != 0;
}

void CreateTraceFile() {
    CFile file;
    // The file is closed again at once, as only its creation is wanted here. A failed open is
    // passed over silently.
    if (file.Open(platform::fs::CurrentDirectory() + "\\TraceAI.txt", CFile::kCreate)) file.Close();
}

void ToggleChatLog(CGameMode& game) {
    int& saving = g_clientContext.GameOptionFlags().m_isAutoSaveChat;
    // Accounts not listed for this kind get the wrong-command notice, and the saving flag stays as
    // it was.
    if (!g_clientContext.PlayerStatus().IsListedAdministrator(kChatLogAdminKind)) {
        ShowMsgNotice(msg_texts::kWrongCommandMsg, kPlainColour);
        return;
    }
    if (saving) {
        saving = 0;
        ShowChatNotice("Chatting Auto Save END", kPlainColour);
        CloseChatLog();
    } else {
        saving = 1;
        // The flag and the file are both set up before the start notice is shown. On the way out
        // the flag drops first and the file is closed after the end notice.
        OpenChatLogFile(game);
        ShowChatNotice("Chatting Auto Save Start..", kPlainColour);
    }
}

}  // namespace

// Handles switches whose notices or side effects do not fit a row of kNotices. True means the
// number was handled, even where nothing was flipped or shown.
bool RunOwnNoticeSwitch(CGameMode& game, int talkType) {
    CGameOptionFlags& flags = g_clientContext.GameOptionFlags();
    GameSwitches& s = flags.m_switches;
    switch (talkType) {
        case 11:
            if (Flip(OnOffSwitchOf(11))) {
                // Turning 11 on clears switch194. The reverse does not hold: talk type 194 flips
                // its own value and leaves 11 as it is.
                s.switch194 = 0;
                ShowMsgNotice(msg_texts::kSwitchOnMsg);
            } else {
                ShowMsgNotice(msg_texts::kSwitchOffMsg);
            }
            RefreshOptionWindow();
            return true;
        case 194:
            ShowMsgNotice(FlipInt(s.switch194) ? msg_texts::kSwitch194OnMsg : msg_texts::kSwitch194OffMsg);
            return true;
        case 200:
            if (FlipInt(flags.m_isShowStateInfo)) {
                ShowMsgNotice(msg_texts::kShopNoticeOnMsg);
            } else {
                // The tooltip is a separate window, so it is hidden here along with the state
                // display instead of staying up.
                if (game.Balloons().m_stateIconTooltip) game.Balloons().m_stateIconTooltip->SetShow(0);
                ShowMsgNotice(msg_texts::kShopNoticeOffMsg);
            }
            return true;
        case 60: {
            const bool on = FlipInt(flags.m_isFogOn);
            game.ApplyMapFog(on);
            ShowChatNotice(on ? "Fog On" : "Fog Off");
            RefreshOptionWindow();
            return true;
        }
        case 64:
            // The text is chosen from the value before the flip, so a non-zero value announces
            // Off. Moving the flip above this line would swap the two texts.
            ShowChatNotice(flags.m_isShowEmblem ? "Guild Emblem Off" : "Guild Emblem On", kPlainColour);
            flags.m_isShowEmblem = flags.m_isShowEmblem ? 0 : 1;
            return true;
        case 144:
            // The stored value is the reverse of the feature: after a flip to 1, random loading
            // screens are off.
            ShowChatNotice(FlipInt(s.loading) ? "RANDOM LOADING SCREEN OFF" : "RANDOM LOADING SCREEN ON",
                           kLoadingColour);
            return true;
        case 180:
            // Other accounts get no reply at all, yet the number still counts as handled.
            if (!IsAdminAid(g_clientContext.PlayerStatus().m_accountId)) return true;
            // As with the emblem, the notice reads the old value and must stay ahead of the flip.
            ShowChatNotice(game.Chat().m_copyNames ? "Copy_Name_Off!!" : "Copy_Name_On!!");
            game.Chat().m_copyNames = game.Chat().m_copyNames ? 0 : 1;
            return true;
        case 118: FlipInt(g_sceneRendererState.lightMapOn); return true;
        // "/battlemode": the letter keys of a focused chat line use the shortcut bar's slots.
        case 134: {
            bool& mode = g_windowMgr.m_keyContext.shortcutKeyMode;
            mode = !mode;
            return true;
        }
        case 152:
            ClearChatLine();
            s.autoReply = s.autoReply ? 0 : 1;
            // Switching on opens the auto-message window instead of showing a notice; only
            // switching off writes a line to the chat.
            if (s.autoReply)
                g_windowMgr.MakeWindow(window_ids::kAutoMessageWnd);
            else
                ShowMsgNotice(msg_texts::kNoticeSwitchOnMsg);
            return true;
        case 104: ToggleChatLog(game); return true;
        case 161:
            ClearChatLine();
            // The trace file is created only on the way on; switching off leaves it in place.
            if (FlipInt(s.traceAi)) {
                CreateTraceFile();
                ShowMsgNotice(msg_texts::kNoticeSwitchAltOnMsg);
            } else {
                ShowMsgNotice(msg_texts::kNoticeSwitchAltOffMsg);
            }
            return true;
        default: return false;
    }
}
