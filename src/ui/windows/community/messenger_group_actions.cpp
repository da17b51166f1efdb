// The friend and party list window's actions: the bottom buttons, the context menu and its picks.
#include <string>

#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/state_resets.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "ui/controls/button.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/messenger_group_wnd.h"
#include "ui/windows/items/mail_list_msgs.h"
#include "ui/windows/items/mail_wnds.h"

namespace {

// These values are the ids carried by the bottom buttons, and SendMsg hands them to RunCommand.
// Both lock buttons carry 336, so SwapLock has to tell them apart by sender.
enum MessengerCommand : int {
    kMsgrNote = 190,
    kMsgrWhisper = 191,
    kMsgrInfo = 192,
    kMsgrSettings = 193,
    kMsgrDelete = 194,
    kMsgrLeave = 195,
    kMsgrLock = 336,
    kMsgrFormParty = 403,
    kMsgrLeaveParty = 404,
    kMsgrInvite = 405,
};
// OpenMenu stores these beside each menu text. A pick comes back as a position in the menu, and
// PickMenu looks the value up there, so the order of the entries can change freely.
enum MessengerPick : int32_t {
    kMsgrPickExpel = 0,
    kMsgrPickInfo = 3,
    kMsgrPickInvite = 5,
    kMsgrPickWhisper = 7,
    kMsgrPickLeave = 9,
    kMsgrPickDelete = 19,
    kMsgrPickLeader = 43,
};
// Positions in m_buttons, which follow the order of the kMsgrButtons table that OnCreate builds
// from.
constexpr int kMsgrLockedIndex = 5, kMsgrUnlockedIndex = 6;
constexpr uint32_t kMsgrRedLine = 0x0000FF;
constexpr int kMsgrRefusalKind = 3;

bool IsOwnName(const std::string& name) { return name == g_clientContext.PlayerName().GetPlayerName(); }

bool HasParty() { return g_clientContext.PartyFriends().GetPartyMemberCount() > 0; }

bool IsPartyLeader() { return g_clientContext.PartyFriends().m_isPartyLeader != 0; }

// True for the first answer alone; any other result of the box counts as a refusal, so callers
// send nothing.
bool MessengerAsks(int msgId) {
    return g_windowMgr.ErrorMsg(GetMsgStr(msgId), 2, 1, 0, 0, "메시지", 280, 120) == kIdAnswerA;
}

void MessengerTells(int msgId) { g_windowMgr.ErrorMsg(GetMsgStr(msgId), 0, 1, 0, 0, "메시지", 280, 120); }

// Closes an open window; false when none was open.
bool CloseIfOpen(int id) { return g_windowMgr.GetWindow(id) && g_windowMgr.DeleteWindow(id); }

}  // namespace

// Carries out a button's command, or a menu pick passed on by PickMenu, for the selected entry.
// The lock command is handled before the restricted test, since otherwise a locked window could
// not be unlocked.
void UIMessengerGroupWnd::RunCommand(int id, UIWindow* sender) {
    if (id == kMsgrLock) {
        SwapLock(sender);
        return;
    }
    if (s_restricted) return;
    const FriendInfo* entry = Selected();
    // A copy, because entry points into m_list and Refresh replaces that list. It is empty when
    // nothing is selected.
    const std::string name = entry ? entry->name : std::string();
    switch (id) {
        case kMsgrNote: {
            const int service = g_serviceSettings.serviceType;
            // A note needs a selected entry and is not offered on these four service types.
            if (!entry || service == 0 || service == 8 || service == 9 || service == 10) return;
            UIWindow* mail = g_windowMgr.GetWindow(window_ids::kMailListWnd);
            if (!mail) mail = g_windowMgr.MakeWindow(window_ids::kMailListWnd);
            // Opened for this one note: the list closes with it.
            if (auto* list = dynamic_cast<UIMailListWnd*>(mail)) list->m_writeOnly = 1;
            if (mail) mail->SendText(this, MsgNo(MailListMsg::kWrite), name.c_str());
            return;
        }
        case kMsgrWhisper: {
            if (!entry || IsOwnName(name)) return;
            // The tag tells the whisper window where the name came from: the friend caption on the
            // friend page, "GuildMember" for a party entry whose name is also found in the guild,
            // otherwise null.
            const char* tag = m_page == kFriendPage ? GetMsgStr(msg_texts::kFriendText)
                              : g_clientContext.StateResets().IsMemberOrMasterName(name) ? "GuildMember"
                                                                                         : nullptr;
            g_windowMgr.SendText(window_mgr_msgs::kMgrOpenWhisper, name.c_str(),
                                 reinterpret_cast<intptr_t>(tag));
            return;
        }
        case kMsgrInfo: MessengerTells(msg_texts::kRoomActMsgNotSupported); return;
        // Works as a toggle: a click closes the page's settings window if it is open and opens it
        // if not. The other page's settings and the invitation window are closed as well, so they
        // do not share the place beside the list.
        case kMsgrSettings:
            CloseIfOpen(window_ids::kPartyInvitationToWnd);
            if (m_page == kFriendPage) {
                if (!CloseIfOpen(window_ids::kFriendOptionWnd))
                    g_windowMgr.MakeWindow(window_ids::kFriendOptionWnd);
                CloseIfOpen(window_ids::kPartySettingWnd);
            } else {
                // With no party there is nothing to set, so a click can still close this window
                // but does not open it.
                if (!CloseIfOpen(window_ids::kPartySettingWnd) && HasParty())
                    g_windowMgr.MakeWindow(window_ids::kPartySettingWnd);
                CloseIfOpen(window_ids::kFriendOptionWnd);
            }
            // CompanionId looks at which windows are open, so it has to be asked after the opening
            // and closing above.
            PlaceBeside(CompanionId());
            return;
        case kMsgrDelete:
            if (!entry) return;
            if (m_page == kFriendPage) {
                // Both ids are read before the question is shown, so the message sent afterwards
                // does not depend on entry still pointing into the list.
                const uint32_t account = entry->accountId, character = entry->charId;
                if (MessengerAsks(msg_texts::kDeleteFriendQuestionMsg))
                    g_uiMode.SendModeMsg(mode_msgs::kDeleteFriend, account, character, 0, 0);
            } else if (!IsOwnName(name) && MessengerAsks(msg_texts::kExpelMemberQuestionMsg)) {
                g_uiMode.SendModeText(mode_msgs::kPartyExpel, name.c_str());
            }
            return;
        case kMsgrLeave:
            // Leaving through this command needs the player's own row to be selected;
            // kMsgrLeaveParty below needs no selection.
            if (entry && IsOwnName(name) && MessengerAsks(msg_texts::kLeavePartyQuestionMsg))
                g_uiMode.SendModeMsg(mode_msgs::kPartyLeave, 0, 0, 0, 0);
            return;
        case kMsgrFormParty:
            CloseIfOpen(window_ids::kFriendOptionWnd);
            // When the settings window was open, the click just closes it. Otherwise the window
            // for a new party opens, on the party page and while the player has no party.
            if (!CloseIfOpen(window_ids::kPartySettingWnd) && !HasParty() && m_page == kPartyPage)
                g_windowMgr.MakeWindow(window_ids::kPartySettingWnd2);
            if (m_page == kPartyPage) PlaceBeside(window_ids::kPartySettingWnd2);
            return;
        case kMsgrLeaveParty:
            if (MessengerAsks(msg_texts::kLeavePartyQuestionMsg)) {
                g_uiMode.SendModeMsg(mode_msgs::kPartyLeave, 0, 0, 0, 0);
                CloseIfOpen(window_ids::kPartyInvitationToWnd);
            }
            return;
        case kMsgrInvite:
            CloseIfOpen(window_ids::kFriendOptionWnd);
            CloseIfOpen(window_ids::kPartySettingWnd);
            if (!CloseIfOpen(window_ids::kPartyInvitationToWnd)) {
                // Only the leader gets the invitation window; others get a message. A window
                // already open is closed by the test above, whoever leads.
                if (IsPartyLeader())
                    g_windowMgr.MakeWindow(window_ids::kPartyInvitationToWnd);
                else
                    MessengerTells(msg_texts::kOnlyLeaderInvitesMsg);
            }
            if (m_page == kPartyPage) PlaceBeside(window_ids::kPartyInvitationToWnd);
            return;
        default: return;
    }
}

// One of the two lock buttons is on show and the other is parked at -100, -100. Clicking the one
// on show makes them change places and flips s_restricted: clicking the unlocked button locks the
// window and brings up the locked one. Any other sender is ignored.
void UIMessengerGroupWnd::SwapLock(UIWindow* sender) {
    UIBitmapButton* locked = m_buttons[kMsgrLockedIndex];
    UIBitmapButton* unlocked = m_buttons[kMsgrUnlockedIndex];
    UIBitmapButton* from = sender == locked ? locked : sender == unlocked ? unlocked : nullptr;
    if (!from) return;
    UIBitmapButton* to = from == locked ? unlocked : locked;
    s_restricted = from == unlocked;
    // The hidden button must take the place before the clicked one is parked; in the other order
    // both would end up at -100, -100.
    to->Move(from->m_x, from->m_y);
    from->Move(-100, -100);
    Invalidate();
}

// Rebuilds m_menu for the selected entry and opens it at the mouse. The old entries and menu
// window go first, so without a selection no stale menu is left to pick from.
void UIMessengerGroupWnd::OpenMenu() {
    m_menu.clear();
    g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    const FriendInfo* entry = Selected();
    if (!entry) return;
    const auto add = [this](const char* text, int32_t value) { m_menu.push_back({text, value}); };
    const CPartyFriends& party = g_clientContext.PartyFriends();
    const bool own = IsOwnName(entry->name);
    if (m_page == kFriendPage) {
        add(GetMsgStr(msg_texts::kWhisperText), kMsgrPickWhisper);
        add(GetMsgStr(msg_texts::kDeleteText), kMsgrPickDelete);
        // A friend can be invited when online, when the player leads, and when not yet in the
        // party; an empty name in the lookup's result means no such member.
        if (!entry->offline && IsPartyLeader() && party.GetPartyMemberByName(entry->name).name.empty())
            add(FormatMsgText(GetMsgStr(msg_texts::kMemberInviteText), {entry->name}).c_str(),
                kMsgrPickInvite);
    } else {
        add(GetMsgStr(msg_texts::kMemberInfoText), kMsgrPickInfo);
        if (own) {
            add(GetMsgStr(msg_texts::kLeavePartyText), kMsgrPickLeave);
        } else {
            add(GetMsgStr(msg_texts::kWhisperText), kMsgrPickWhisper);
            if (IsPartyLeader()) {
                add(GetMsgStr(msg_texts::kExpelFromPartyText), kMsgrPickExpel);
                add(GetMsgStr(msg_texts::kPartyLeaderText), kMsgrPickLeader);
            }
        }
    }
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    OpenMenuWindow(m_menu, window_ids::kMessengerGroupWnd, mouse.x, mouse.y);
}

void UIMessengerGroupWnd::PickMenu(int position) {
    const FriendInfo* entry = Selected();
    // The selection is checked again because Refresh clears it, which can happen between opening
    // the menu and the pick.
    if (!entry || position < 0 || position >= int(m_menu.size())) return;
    switch (m_menu[size_t(position)].value) {
        // Both picks share one command, since RunCommand chooses between expelling and deleting by
        // the page.
        case kMsgrPickExpel:
        case kMsgrPickDelete: RunCommand(kMsgrDelete, this); return;
        case kMsgrPickInfo: RunCommand(kMsgrInfo, this); return;
        case kMsgrPickInvite: g_uiMode.SendModeText(mode_msgs::kPartyInvite, entry->name.c_str()); return;
        case kMsgrPickWhisper: RunCommand(kMsgrWhisper, this); return;
        case kMsgrPickLeave: RunCommand(kMsgrLeave, this); return;
        case kMsgrPickLeader:
            // The lead can go to an online member only; for an offline one a red refusal line is
            // written to the chat, with no question asked.
            if (!entry->offline) {
                const uint32_t account = entry->accountId;
                if (MessengerAsks(msg_texts::kHandOverLeadQuestionMsg))
                    g_uiMode.SendModeMsg(mode_msgs::kPartyLeaderChange, account, 0, 0, 0);
            } else {
                g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
                g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine,
                                     GetMsgStr(msg_texts::kCannotHandOverLeadMsg), kMsgrRedLine,
                                     kMsgrRefusalKind);
            }
            return;
        default: return;
    }
}
