// The replay control: its buttons send the playback requests to the game mode; its lines follow the
// play clock.
#include "replay/replay_control_wnd.h"

#include <string>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "replay/replay_controls.h"
#include "replay/replay_mgr.h"
#include "ui/controls/bar_graph.h"
#include "ui/controls/static_controls.h"
#include "ui/replay_window_msgs.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Builds the playback panel and turns its button presses into requests to the game mode. OnCreate
// makes the buttons, bar and lines, then fills them from the replay manager, whose clock, mode and
// speed are read afresh at each update. A press comes back to SendMsg as kMsgCommand with the
// button's id, while refresh and swap messages bring the lines and the play/pause pair back in
// step with the manager.
constexpr int kPlayId = 359, kPauseId = 360, kPlayStopId = 361, kPlayEndId = 362, kFasterId = 363,
              kSlowerId = 364;
constexpr int kSpeedLabels = 5;
constexpr int kPlayX = 5, kButtonY = 89;
// Play and pause share one hot key position, 39, so both buttons carry the same tip.
constexpr int kHotKeyList = 1, kPlayPauseKey = 39, kFasterKey = 40, kSlowerKey = 41;

void SetHotKeyTip(UIBitmapButton* button, int position) {
    button->SetToolTip(g_clientContext.ChatMacros().GetHotKey(kHotKeyList, position).firstText.c_str());
}

}  // namespace

void UIReplayControlWnd::OnCreate(int, int) {
    AddReplayButton(this, new UIBitmapButton, "replay_stop_", kPlayStopId, 101, kButtonY);
    AddReplayButton(this, new UIBitmapButton, "replay_end_", kPlayEndId, 149, kButtonY);
    SetHotKeyTip(AddReplayButton(this, new UIBitmapButton, "replay_speedadd_", kFasterId, 53, kButtonY),
                 kFasterKey);
    SetHotKeyTip(AddReplayButton(this, new UIBitmapButton, "replay_speedmin_", kSlowerId, 53, 111),
                 kSlowerKey);
    // Play and pause are UIReplayButtons because that class follows its command with
    // kSwapPlayPause, which flips the pair. Both must exist before ShowPlayOrPause moves them.
    m_playButton = AddReplayButton(this, new UIReplayButton, "replay_start_", kPlayId, kPlayX, kButtonY);
    m_pauseButton = AddReplayButton(this, new UIReplayButton, "replay_pause_", kPauseId, kReplayOutOfSight,
                                    kReplayOutOfSight);
    ShowPlayOrPause();
    SetHotKeyTip(m_playButton, kPlayPauseKey);
    SetHotKeyTip(m_pauseButton, kPlayPauseKey);

    CReplayMgr* replay = GetReplayMgr();
    m_progress = new UIBarGraph4;
    m_progress->Create(188, 11);
    m_progress->Move(5, 72);
    // The bar is handed the addresses of the manager's clock and total, not their numbers; the
    // casts present the same words as signed.
    m_progress->SetValues(reinterpret_cast<const int32_t*>(&replay->m_playClock),
                          reinterpret_cast<const int32_t*>(&replay->m_totalTime));
    AddChild(m_progress);
    // The third line is parked out of sight and UpdateInfo gives it no text; the location goes to
    // the fourth.
    const int lineY[kLines] = {26, 40, kReplayOutOfSight, 54};
    for (int i = 0; i < kLines; ++i) {
        auto* line = new UIStaticText;
        line->Create(188, 14);
        line->Move(lineY[i] == kReplayOutOfSight ? kReplayOutOfSight : 8, lineY[i]);
        line->SetTextColor(100, 100, 200);
        AddChild(line);
        m_lines[i] = line;
    }
    // Comes last because it writes to the lines made above.
    UpdateInfo();
}

void UIReplayControlWnd::OnDraw() {
    DrawBitmap(0, 0, LoadUIBitmap("유저인터페이스\\replay_interface\\replay_base.bmp"), 0);
}

void UIReplayControlWnd::UpdateInfo() {
    const CReplayMgr* replay = GetReplayMgr();
    // The clock counts milliseconds: 3725000 gives 1 hour, 2 minutes and 5 seconds. The other time
    // is packed, the first number in the low 16 bits and the next two in a byte each, so
    // 0x05020001 unpacks to 1, 2, 5.
    const uint32_t clock = replay->m_playClock, hms = replay->GetPlayTimeHMS();
    SetTextCutToWidth(m_lines[0], FormatCheckedMsg(GetMsgStr(msg_texts::kElapsedMsg),
                                                   {int32_t(clock / 3600000), int32_t(clock / 60000 % 60),
                                                    int32_t(clock / 1000 % 60), int32_t(hms & 0xFFFF),
                                                    int32_t(hms >> 16 & 0xFF), int32_t(hms >> 24)}));
    // Indexes 1 to 5 pick consecutive messages, so 3 reads kFirstSpeedMsg + 2; an index outside
    // that range blanks the line instead of fetching an unrelated message.
    const int speed = replay->GetSpeedIndex();
    SetTextCutToWidth(m_lines[1], speed >= 1 && speed <= kSpeedLabels
                                      ? GetMsgStr(msg_texts::kFirstSpeedMsg + speed - 1)
                                      : "");
    SetTextCutToWidth(m_lines[3], g_uiMode.LocationText());
    InvalidateAll();
}

void UIReplayControlWnd::ShowPlayOrPause() {
    const int mode = GetReplayMgr()->m_mode;
    // A map change counts as running, so the pause button stays up across it.
    m_isPauseShown = mode == CReplayMgr::kPlaybackRunning || mode == CReplayMgr::kPlaybackMapChange;
    UIBitmapButton* shown = m_isPauseShown ? m_pauseButton : m_playButton;
    UIBitmapButton* hidden = m_isPauseShown ? m_playButton : m_pauseButton;
    shown->Move(kPlayX, kButtonY);
    hidden->Move(kReplayOutOfSight, kReplayOutOfSight);
    InvalidateAll();
}

int UIReplayControlWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                intptr_t val4) {
    switch (msg) {
        case MsgNo(ReplayControlMsg::kSwapPlayPause):
            // At the end the clock stands at the total, which no playing frame shows any more.
            ShowPlayOrPause();
            UpdateInfo();
            return 0;
        case kMsgRefresh: UpdateInfo(); return 0;
        // Answered here so that it does not reach the frame window's own handling.
        case MsgNo(ReplayControlMsg::kSilent): return 0;
        case kMsgCommand: break;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
    switch (val1) {
        case kPlayId: g_uiMode.SendModeMsg(mode_msgs::kReplayPlay, 0, 0, 0, 0); break;
        case kPauseId: g_uiMode.SendModeMsg(mode_msgs::kReplayHold, 0, 0, 0, 0); break;
        case kPlayStopId:
            g_uiMode.SendModeMsg(mode_msgs::kReplayStop, 0, 0, 0, 0);
            // Stop and end both put the factor back to 1, whatever speed was set before.
            GetReplayMgr()->m_speedFactor = 1.0f;
            break;
        case kPlayEndId:
            // The steps after the removal use globals alone and no member of the window; keep it
            // that way when adding to this case.
            g_windowMgr.RemoveWindow(this);
            g_uiMode.SendModeMsg(mode_msgs::kReplayEnd, 0, 0, 0, 0);
            GetReplayMgr()->m_speedFactor = 1.0f;
            break;
        case kFasterId:
        case kSlowerId:
            g_uiMode.SendModeMsg(val1 == kFasterId ? mode_msgs::kReplaySpeedUp : mode_msgs::kReplaySpeedDown,
                                 0, 0, 0, 0);
            // Shows the new speed at once instead of at the next refresh.
            SendMsg(this, kMsgRefresh, 0, 0, 0, 0);
            break;
        default: break;
    }
    return 0;
}
