// The whisper window's actions: the typed line, the right-click menu and the log file.
#include <string>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/slash_commands.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/shown_path.h"
#include "platform/fs.h"
#include "ui/check_file_name.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/chat_his_box.h"
#include "ui/numbered_log_file.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/whisper_wnd.h"
#include "ui/windows/dialogs/menu_wnd.h"

namespace {

// Carries out what the user asks of a whisper window. A typed line becomes a whisper to the
// partner, an emotion or a slash command, and two of the commands act on the window itself. The
// right-click menu is built into m_menu, and a later pick is an index into that same list. The
// menu and a slash command both end in SaveLog, which writes the history's rows to a file and
// reports it in the chat.
constexpr int kWhisperActCloseTalkType = 24, kWhisperActLogTalkType = 51;
constexpr int32_t kWhisperActPickSaveLog = 11, kWhisperActPickAddFriend = 21;
constexpr int kWhisperActNoFriendServerType = 3;
constexpr uint32_t kWhisperActRedColour = 0x0000FF, kWhisperActSavedColour = 0x00FF00;

void WhisperChatLine(const char* text, uint32_t colour) {
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text, colour, 0, 0);
}

}  // namespace

void UIWhisperWnd::SendTypedLine() {
    if (!m_edit) return;
    // The text is copied out before PushHistory works on the edit. An empty line still goes
    // through PushHistory and takes the focus before the return below.
    const std::string line = m_edit->GetText();
    m_edit->PushHistory();
    UIWindowMgr& mgr = g_windowMgr;
    mgr.SetFocusEdit(m_edit);
    if (line.empty()) return;
    // With service type 1 a line holding anything beyond ASCII is refused with a notice, slash
    // commands included.
    if (g_serviceSettings.serviceType == 1 && !CPartyFriends::IsAsciiOnly(line.c_str())) {
        WhisperChatLine(GetMsgStr(msg_texts::kEnglishOnlyMsg), kWhisperActRedColour);
        return;
    }
    if (!m_name.empty() && line.front() != '/') {
        // The message carries just the partner's name; the text travels in m_chatText, so that has
        // to be set first.
        mgr.m_chatText = line;
        g_uiMode.SendModeMsg(mode_msgs::kWhisper, reinterpret_cast<intptr_t>(m_name.c_str()), 0, 0, 0);
        return;
    }
    // Reached by lines starting with a slash, and by any line when there is no partner name.
    // Emotions are tried before the command parser.
    if (g_clientContext.ChatMacros().ReqEmotionByMsgStr(line.c_str())) return;
    int talkType = 0;
    TalkArgs args;
    // The index is where the message starts: 3 in "/w hi" leaves "hi". An index equal to the
    // length leaves an empty text, and a larger one would make substr throw.
    const int index = g_clientContext.SlashCommands().ParseSlashCommand(line.c_str(), talkType, args.text);
    // A line the parser found no message in leaves nothing to send.
    mgr.m_chatText = index >= 0 && size_t(index) <= line.size() ? line.substr(size_t(index)) : std::string();
    if (talkType == kWhisperActCloseTalkType)
        mgr.RemoveWindow(this);
    else if (talkType == kWhisperActLogTalkType)
        SaveLog();
    else
        g_uiMode.SendModeMsg(mode_msgs::kTalkType, talkType, reinterpret_cast<intptr_t>(&args), 0, 0);
}

void UIWhisperWnd::OpenMenu() {
    m_menu.clear();
    if (g_windowMgr.GetWindow(window_ids::kMenuWnd)) g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    m_menu.push_back({GetMsgStr(msg_texts::kWhisperActMsgSaveLog), kWhisperActPickSaveLog});
    if (!UIWindowMgr::IsNameListed(m_name) && g_serviceSettings.serverType != kWhisperActNoFriendServerType)
        m_menu.push_back({GetMsgStr(msg_texts::kWhisperActMsgAddFriend), kWhisperActPickAddFriend});
    g_uiMode.SendModeMsg(mode_msgs::kWhisperMenu, reinterpret_cast<intptr_t>(m_name.c_str()), 0, 0, 0);
    // The menu answers the game mode, whose name menu hands a save back as message 48.
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    OpenMenuWindow(m_menu, UIMenuWnd::kGameModeOwner, mouse.x, mouse.y);
}

void UIWhisperWnd::PickMenu(int index) {
    // Until the menu has been opened once the list is empty, and any index is ignored.
    if (index < 0 || index >= int(m_menu.size())) return;
    if (m_menu[size_t(index)].value == kWhisperActPickSaveLog) SaveLog();
}

void UIWhisperWnd::SaveLog() {
    if (!m_history) return;
    const std::string folder = m_logFolder + "\\Whisper";
    if (!platform::fs::IsDirectory(folder) && !platform::fs::MakeDirectory(folder)) return;
    std::string name = m_name;
    // The name is cleaned on a copy, so m_name still matches the partner.
    CheckFileName(name);
    const std::string path = WriteNumberedLogFile(folder + "\\" + name, m_history->RowsText());
    // Failures end quietly: the success line appears only once a path has come back.
    if (path.empty()) return;
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    WhisperChatLine((ShownPath(path, m_logFolder) + " is Saved.").c_str(), kWhisperActSavedColour);
}
