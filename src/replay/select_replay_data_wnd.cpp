// The replay file list: its controls, the chosen file's header lines and the play, back and exit commands.
#include "replay/select_replay_data_wnd.h"

#include <cstring>
#include <iterator>

#include "context/play_wave.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "replay/replay_controls.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/replay_window_msgs.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"

namespace {

// Lets the player pick a recording, shows its header and starts playback. Input arrives through
// SendMsg: list messages refresh the header lines, while Enter and the buttons become commands.
// The chosen row reaches the replay file manager through UpdateFileInfo, which selects it, opens
// it to load the header into the shared replay manager and closes it. Play runs that step first,
// then opens the file again and leaves it open when it hands over to the login mode.
constexpr int kExitId = 180, kSelectServerId = 358;
constexpr int kOtherServerMsg = 1970;
constexpr int kLocalServerType = 2;

const char* ServerTypeName(uint32_t type) {
    static const char* const kNames[] = {"Primary", "Vindel", "Local", "InstantEvent", "PVP", "PK"};
    // The recorded type comes from a file, so a value past the table gets a fixed text instead of
    // an out-of-range read: 2 gives "Local", 6 gives "Data Error".
    return type < std::size(kNames) ? kNames[type] : "Data Error";
}

void ShowBox(int message) {
    g_windowMgr.ErrorMsg(GetMsgStr(message), 0, 1, 0, 0, kLoginMessageCaption, kLoginBoxWidth,
                         kLoginBoxHeight);
}

}  // namespace

void UISelectReplayDataWnd::OnCreate(int w, int h) {
    m_list = new UIReplayListBox;
    // The list starts at y 127, below the header lines, and ends at h - 43, which leaves room for
    // the buttons at h - 25.
    m_list->Create(6, 127, w - 12, h - 170, 0);
    m_list->m_bgRed = m_list->m_bgGreen = m_list->m_bgBlue = 240;
    m_list->m_id = kIdOk;  // a double click plays the clicked row
    AddChild(m_list);
    const std::string folder = kLoginUIFolder;
    AddBitmapButton(this, folder + "btn_ok", kIdOk, 189, h - 25);
    // This button and the server button are created at the out-of-sight position, yet their ids
    // are still handled in SendMsg.
    AddBitmapButton(this, folder + "btn_cancel", kIdCancel, kReplayOutOfSight, kReplayOutOfSight);
    m_exitButton = AddBitmapButton(this, folder + "login_interface\\btn_exit", kExitId, 234, h - 25);
    AddBitmapButton(this, folder + "replay_interface\\btn_selectserver", kSelectServerId, kReplayOutOfSight,
                    kReplayOutOfSight);
    for (int i = 0; i < kInfoLines; ++i) {
        auto* line = new UIStaticText;
        line->Create(w - 12, 15);
        // The five lines start at y 35, 50, 65, 80 and 95.
        line->Move(12, 35 + 15 * i);
        line->SetTextColor(100, 100, 200);
        AddChild(line);
        m_lines[i] = line;
    }
}

void UISelectReplayDataWnd::OnDraw() {
    const int top = DrawTitleBar(1, GetMsgStr(msg_texts::kReplayListTitleMsg), 0);
    DrawBody(top, 0, nullptr);
    DrawButtonBar(0, 0, 1);
    FillRect(6, 32, 268, 77, 0xFFE7E7E7);
    TextOut(6, 19, GetMsgStr(msg_texts::kFileInfoMsg), 0, 0, 12, 0);
    TextOut(6, 112, GetMsgStr(msg_texts::kFileListMsg), 0, 0, 12, 0);
}

void UISelectReplayDataWnd::AddFileName(const std::string& name) { m_list->AddItem(name); }

void UISelectReplayDataWnd::ClearFileNames() { m_list->ClearItems(); }

int UISelectReplayDataWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                   intptr_t val4) {
    switch (msg) {
        // Enter is turned into the OK command, so the keyboard and the button share one path into
        // Play.
        case kMsgEnter: return SendMsg(sender, kMsgCommand, kIdOk, 0, 0, 0);
        case kCtlDownArrowUp:
        case kCtlDownArrowDown:
        // The list must handle the key or row message before the fall through, since
        // UpdateFileInfo reads the selection that results from it.
        case kCtlSelectRow: m_list->SendMsg(this, msg, val1, 0, 0, 0); [[fallthrough]];
        case MsgNo(SelectReplayDataMsg::kRowPicked):
            UpdateFileInfo();
            InvalidateAll();
            return 0;
        // Only x is set; the button keeps the y it was given from the window height.
        case MsgNo(SelectReplayDataMsg::kShowExit): m_exitButton->Move(234, m_exitButton->GetY()); return 0;
        case kMsgCommand: break;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
    switch (val1) {
        case kIdOk: Play(); break;
        case kIdCancel:
        case kSelectServerId:
            // The replay mode is put back to idle before the login mode is told to go on, so that
            // it does not find a replay still set.
            GetReplayMgr()->SetMode(CReplayMgr::kIdle);
            g_windowMgr.RemoveWindow(this);
            g_uiMode.SendModeMsg(mode_msgs::kLoginReplayAccount, 0, 0, 0, 0);
            break;
        case kExitId:
            // Any answer other than kIdAnswerA leaves the window open and sends nothing.
            if (g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kQuitQuestionMsg), 2, 1, 0, 0, kLoginMessageCaption,
                                     kLoginBoxWidth, kLoginBoxHeight) == kIdAnswerA) {
                g_uiMode.SendModeMsg(mode_msgs::kQuit, 0, 0, 0, 0);
                g_windowMgr.RemoveWindow(this);
            }
            break;
        default: break;
    }
    return 0;
}

void UISelectReplayDataWnd::Play() {
    // A negative selection means no row is chosen, so OK does nothing.
    if (m_list->m_selected < 0) return;
    UpdateFileInfo();
    InvalidateAll();
    CReplayMgr* replay = GetReplayMgr();
    // OpenReplay is given only a mode, so the row must already have been selected by
    // UpdateFileInfo. That call also closed the file, hence the second open.
    if (GetReplayFileMgr()->OpenReplay(CReplayFileMgr::kOpenForReading) != 1) {
        ShowBox(msg_texts::kNoFileMsg);
        return;
    }
    const int ownType = g_serviceSettings.serverType;
    // A recording plays only on the server type it was made on, except that a client of type 2
    // accepts every type. With own type 0, a recording of type 1 is closed and refused; with own
    // type 2 it plays.
    if (ownType != static_cast<int>(replay->m_serverType) && ownType != kLocalServerType) {
        replay->Close();
        ShowBox(kOtherServerMsg);
        return;
    }
    g_uiMode.SendModeMsg(mode_msgs::kLoginReplayStart, 0, 0, 0, 0);
    // Nothing after this touches a member of the window; keep it so, as removal may end its life.
    g_windowMgr.RemoveWindow(this);
    PlayWave(kLoginButtonSound);
}

void UISelectReplayDataWnd::UpdateFileInfo() {
    CReplayFileMgr* files = GetReplayFileMgr();
    if (!files->Select(m_list->m_selected)) {
        // When no row can be selected the lines are blanked, so the previous file's details don't
        // linger.
        for (int i = 0; i < kInfoLines; ++i) SetTextCutToWidth(m_lines[i], "");
        return;
    }
    if (files->OpenReplay(CReplayFileMgr::kOpenForReading) != 1) {
        for (int i = 0; i < kInfoLines; ++i)
            SetTextCutToWidth(m_lines[i], i == 1 ? GetMsgStr(msg_texts::kNoFileMsg) : "");
        return;
    }
    CReplayMgr* replay = GetReplayMgr();
    // Closed before the header is used: the fields below are read from the manager afterwards, so
    // Close has to leave them intact.
    replay->Close();
    // The length is bounded by the field size because a full field may have no terminating zero.
    const std::string name(replay->m_playerName, strnlen(replay->m_playerName, sizeof replay->m_playerName));
    const std::string map(replay->m_mapName, strnlen(replay->m_mapName, sizeof replay->m_mapName));
    const uint32_t date = replay->m_recordDate, time = replay->m_recordTime, hms = replay->GetPlayTimeHMS();
    SetTextCutToWidth(m_lines[0], FormatCheckedMsg(GetMsgStr(msg_texts::kServiceInfoMsg),
                                                   {ServerTypeName(replay->m_serverType)}));
    SetTextCutToWidth(m_lines[1], FormatCheckedMsg(GetMsgStr(msg_texts::kCharacterMsg), {name}));
    SetTextCutToWidth(m_lines[2], FormatCheckedMsg(GetMsgStr(msg_texts::kMapMsg), {map}));
    // The date holds its first number in the low 16 bits and the others in the two bytes above:
    // 0x0F0307D9 gives 2009, 3, 15. The time skips its lowest byte: 0x1E0F0C00 gives 12, 15, 30.
    SetTextCutToWidth(m_lines[3], FormatCheckedMsg(GetMsgStr(msg_texts::kRecordTimeMsg),
                                                   {int32_t(date & 0xFFFF), int32_t(date >> 16 & 0xFF),
                                                    int32_t(date >> 24), int32_t(time >> 8 & 0xFF),
                                                    int32_t(time >> 16 & 0xFF), int32_t(time >> 24)}));
    // Play time is packed like the date, with a 16-bit first number: 0x05020001 gives 1, 2, 5.
    SetTextCutToWidth(
        m_lines[4], FormatCheckedMsg(GetMsgStr(msg_texts::kPlayTimeMsg),
                                     {int32_t(hms & 0xFFFF), int32_t(hms >> 16 & 0xFF), int32_t(hms >> 24)}));
}
