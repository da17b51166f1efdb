// The chat room window's actions: the typed line, the members' menu and its picks.
#include <algorithm>

#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_name.h"
#include "context/slash_commands.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/chat_room_record.h"
#include "ui/text_markup.h"
#include "ui/ui_chat_room_port.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/chat_room_msgs.h"
#include "ui/windows/community/chat_room_wnd.h"

namespace {

// Turns typed lines and menu picks into requests to the game mode, the window manager or other
// windows. SendTypedLine chooses between a whisper, an emotion and room talk, and leaves the text
// in the manager's m_chatText for the request that follows. OpenMenu fills m_menu according to the
// player's role and the selected member, and PickMenu later looks the chosen position up in that
// same list. Both parts depend on SelectedName, so the member list's selection changes what a line
// or a menu does.
constexpr int kRoomActRoomTalkType = 50, kRoomActRoomLogTalkType = 52, kRoomActPlainTalkType = 0,
              kRoomActLogTalkType = 51;
constexpr int kRoomActMsgExpel = 127, kRoomActMsgHandOver = 128, kRoomActMsgInfo = 129,
              kRoomActMsgSettings = 126, kRoomActMsgSaveLog = 312, kRoomActMsgAddFriend = 358;
// These values travel in the menu entries and are what PickMenu switches on; the numbers above
// only fetch the entries' text.
constexpr int kRoomActPickExpel = 0, kRoomActPickHandOver = 1, kRoomActPickSettings = 2, kRoomActPickInfo = 3,
              kRoomActPickSaveLog = 11, kRoomActPickAddFriend = 21;
constexpr size_t kRoomActLineBytes = 70;
constexpr uint32_t kRoomActRedLineColour = 0x0000FF;

}  // namespace

// An empty line, or one refused for non-ASCII text under service type 1, returns early and stays
// in the edit. The other paths end by storing the line in the history, clearing the edit and
// taking the focus back.
void UIChatRoomWnd::SendTypedLine() {
    if (!m_edit) return;
    const std::string line(ShortenText(m_edit->GetText(), kRoomActLineBytes));
    if (line.empty()) return;
    UIWindowMgr& mgr = g_windowMgr;
    if (g_serviceSettings.serviceType == 1 && !CPartyFriends::IsAsciiOnly(line.c_str())) {
        mgr.SendMsg(window_mgr_msgs::kMgrChatLine,
                    reinterpret_cast<intptr_t>(GetMsgStr(msg_texts::kEnglishOnlyMsg)), kRoomActRedLineColour,
                    0, 0);
        return;
    }
    const std::string selected = SelectedName();
    // A leading '/' skips the whisper, so commands still work while a member is selected.
    if (!selected.empty() && line.front() != '/' &&
        selected != g_clientContext.PlayerName().GetPlayerName()) {
        // The request carries just the name, so the text has to be in m_chatText before it is
        // sent.
        mgr.m_chatText = line;
        g_uiMode.SendModeMsg(mode_msgs::kWhisper, reinterpret_cast<intptr_t>(selected.c_str()), 0, 0, 0);
    } else if (!g_clientContext.ChatMacros().ReqEmotionByMsgStr(line.c_str())) {
        int talkType = 0;
        TalkArgs args;
        const int index =
            g_clientContext.SlashCommands().ParseSlashCommand(line.c_str(), talkType, args.text);
        // The index is where the text to send starts; -1 leaves m_chatText as it was. It is held
        // within 0 and the line's size because substr throws past the end: on a 10-byte line, 3
        // keeps the last 7 bytes and 90 gives an empty text.
        if (index != -1) mgr.m_chatText = line.substr(std::min(line.size(), size_t(std::max(index, 0))));
        // Plain talk, 0, becomes 50 and 51 becomes 52; other types pass unchanged.
        if (talkType == kRoomActPlainTalkType) talkType = kRoomActRoomTalkType;
        if (talkType == kRoomActLogTalkType) talkType = kRoomActRoomLogTalkType;
        g_uiMode.SendModeMsg(mode_msgs::kTalkType, talkType, reinterpret_cast<intptr_t>(&args), 0, 0);
    }
    m_edit->PushHistory();
    m_edit->SetText("");
    mgr.SetFocusEdit(m_edit);
}

// Clears the entries before the early returns, so without a menu PickMenu finds no valid position.
// An owner who selects another member who isn't a friend gets expel, hand over, info, add friend
// and settings; on their own name, just info and settings. With nothing selected, the menu offers
// saving the log, preceded by settings for the owner.
void UIChatRoomWnd::OpenMenu() {
    m_menu.clear();
    g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    const std::string player = g_clientContext.PlayerName().GetPlayerName();
    const auto self = m_members.find(player);
    if (self == m_members.end() || self->second == -1) return;
    const int32_t role = self->second;
    const auto add = [this](int msgId, int32_t value) { m_menu.push_back({GetMsgStr(msgId), value}); };
    const std::string selected = SelectedName();
    if (selected.empty()) {
        if (role == 0) add(kRoomActMsgSettings, kRoomActPickSettings);
        add(kRoomActMsgSaveLog, kRoomActPickSaveLog);
    } else {
        const auto member = m_members.find(selected);
        if (member == m_members.end() || member->second == -1) return;
        const bool other = selected != player;
        const bool befriend = other && !g_clientContext.PartyFriends().HasFriendName(selected);
        if (role == 0) {
            if (other) {
                add(kRoomActMsgExpel, kRoomActPickExpel);
                add(kRoomActMsgHandOver, kRoomActPickHandOver);
            }
            add(kRoomActMsgInfo, kRoomActPickInfo);
            if (befriend) add(kRoomActMsgAddFriend, kRoomActPickAddFriend);
            add(kRoomActMsgSettings, kRoomActPickSettings);
        } else if (role == 1) {
            add(kRoomActMsgInfo, kRoomActPickInfo);
            if (befriend) add(kRoomActMsgAddFriend, kRoomActPickAddFriend);
        }
    }
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    OpenMenuWindow(m_menu, window_ids::kChatRoomWnd, mouse.x, mouse.y);
}

// Positions shift with the menu, so the stored value decides: position 1 is hand over when an
// owner has another member selected, but save log when nobody is. The selection is read again at
// the pick and may be gone by then, hence the tests for an empty name.
void UIChatRoomWnd::PickMenu(int position) {
    if (position < 0 || position >= int(m_menu.size())) return;
    const std::string selected = SelectedName();
    const auto name = reinterpret_cast<intptr_t>(selected.c_str());
    switch (m_menu[size_t(position)].value) {
        case kRoomActPickExpel:
            if (!selected.empty()) g_uiMode.SendModeMsg(mode_msgs::kExpelFromChatRoom, name, 0, 0, 0);
            break;
        case kRoomActPickHandOver:
            if (!selected.empty()) g_uiMode.SendModeMsg(mode_msgs::kHandOverChatRoom, name, 0, 0, 0);
            break;
        case kRoomActPickSettings:
            if (UIWindow* settings = g_windowMgr.MakeWindow(window_ids::kChatRoomChangeWnd)) {
                // The form is filled from the game's record, not from m_room; if no reader is set,
                // it gets a default record.
                ChatRoomRecord room;
                if (g_uiChatRoom.readGameChatRoom) g_uiChatRoom.readGameChatRoom(room);
                SendChatRoom(*settings, room, this);
            }
            break;
        case kRoomActPickInfo:
            g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kRoomActMsgNotSupported), 0, 1, 0, 0, "메시지", 280,
                                 120);
            break;
        case kRoomActPickSaveLog: SaveChatLog(); break;
        case kRoomActPickAddFriend:
            if (!selected.empty()) UIWindowMgr::Send0x875Request(selected);
            break;
        default: break;
    }
}
