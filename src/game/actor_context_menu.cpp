// Mode message 24: the command of the actor context menu's chosen entry, run on the menu's actor.
#include "actor/game_actor.h"
#include "app/client_info.h"
#include "app/language.h"
#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/companion_orders.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_msg_rows.h"
#include "game/request_sender.h"
#include "game/talk_type_steps.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/whisper_msgs.h"
#include "ui/windows/dialogs/chat_ban_count.h"
#include "ui/windows/dialogs/pet_info_wnd.h"
#include "ui/windows/dialogs/prohibit_list_msgs.h"

namespace {

// Carries out the entry picked in an actor's context menu. The message brings an index, which the
// mode's stored command list turns into a command number, while the stored actor id and text say
// whom it concerns. Most commands are passed on as further mode messages; the others open or close
// windows, change the chat lists, send a packet or signal a companion's AI.
constexpr int kBlockTalkType = 18, kUnblockTalkType = 19;
constexpr int kFeedAskMsg = 601;
constexpr int32_t kPetFeed = 1, kPetReturn = 3, kHomunFeed = 1;
constexpr int32_t kToggleAiCommand = 9;
constexpr uint16_t kReportRequest = 0x02D6, kAdminRequest = 0x07F5;

void SendActorRequest(uint16_t id, uint32_t actorId) {
    // Six bytes in all: the actor id fills the four from offset 2, after the two of the packet id.
    PacketBuilder packet(id, 6);
    packet.U32(2, actorId);
    SendRequest(packet);
}

// Closes the window when it is open, opens it otherwise.
void ToggleWindow(int id) {
    if (g_windowMgr.GetWindow(id))
        g_windowMgr.DeleteWindow(id);
    else
        g_windowMgr.MakeWindow(id);
}

bool OwnAccountIs(bool (*list)(uint32_t accountId)) {
    // Tests the player's own account, not the actor the menu was opened on.
    return list(g_clientContext.PlayerStatus().m_accountId);
}

// The companion's script switches its AI when the companion is in the world and its window shown.
void ToggleCompanionAi(const CGameMode& mode, Companion which, int windowId) {
    CGameActor* companion = mode.FindActor(CompanionId(which));
    const UIWindow* window = g_windowMgr.GetWindow(windowId);
    // A window that exists but is hidden counts as closed here, so the AI is left as it is.
    if (!companion || !window || !window->m_show) return;
    // The remaining five values are zero; only the command number is set.
    const int32_t record[6] = {kToggleAiCommand};
    companion->SetAiMsg(record, static_cast<int32_t>(which));
}

}  // namespace

intptr_t MsgContextMenu(CGameMode& mode, const ModeMsg& m) {
    // The menu goes first, so it closes even when the checks below refuse the choice.
    if (g_windowMgr.GetWindow(window_ids::kMenuWnd)) g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    if (g_windowMgr.GetWindow(window_ids::kItemStoreWnd)) return 0;
    // The index comes from a window: one outside the menu chooses nothing.
    if (m.a1 < 0 || static_cast<size_t>(m.a1) >= mode.Menus().m_menuCommands.size()) return 0;
    // The id and name are read once, before any command runs, so every step of a case works on the
    // same actor.
    const uint32_t actor = mode.Menus().m_menuActorId;
    const auto id = static_cast<intptr_t>(actor);
    const std::string name = mode.GetActorName(actor);
    // The index is only a position in the list; the command number stored there decides. With a
    // list of 4, 5, 20, index 2 runs case 20.
    switch (mode.Menus().m_menuCommands[static_cast<size_t>(m.a1)]) {
        case 4:
            // No trade is asked for while the player's m_effectState is 2.
            if (g_clientContext.PlayerStatus().m_effectState != 2)
                mode.SendMsg(mode_msgs::kAskToTrade, id, 0, 0, 0);
            break;
        case 5: mode.SendText(mode_msgs::kPartyInvite, name.c_str(), 0, 0, 0); break;
        case 10: UIWindowMgr::Send0x875Request(name); break;
        case 11:
            // Looked up by the menu's stored text rather than the actor's name; without a whisper
            // window under that key nothing happens.
            if (const auto found = g_windowMgr.m_whisperWnds.find(mode.Menus().m_menuText);
                found != g_windowMgr.m_whisperWnds.end())
                found->second->SendMsg(nullptr, MsgNo(WhisperMsg::kPick), 0, 0, 0, 0);
            break;
        case 12: {
            TalkArgs args;
            // The argument points into name's own buffer, so name must stay alive and unchanged
            // until ProcessTalkType returns.
            args.text[0] = name.c_str();
            ProcessTalkType(mode, kBlockTalkType, &args);
            g_clientContext.PartyFriends().AddChatName(name);
            // The block is recorded by name and by id; command 13 has to undo both, or one of the
            // lists would keep the entry.
            g_clientContext.PartyFriends().AddBlockedId(actor);
            break;
        }
        case 13: {
            TalkArgs args;
            args.text[0] = name.c_str();
            ProcessTalkType(mode, kUnblockTalkType, &args);
            g_clientContext.PartyFriends().RemoveChatName(name);
            g_clientContext.PartyFriends().RemoveBlockedId(actor);
            break;
        }
        case 20: {
            const bool friendName = g_clientContext.PartyFriends().HasFriendName(name);
            const bool ownName = name == mode.GetActorName(g_clientContext.PlayerStatus().m_accountId);
            // The friend label wins when both tests hold; with neither, the window is opened with
            // a null kind.
            const char* kind = friendName ? GetMsgStr(msg_texts::kFriendText)
                               : ownName  ? "GuildMember"
                                          : nullptr;
            g_windowMgr.OpenWhisperWnd(name.c_str(), kind);
            break;
        }
        case 21: UIWindowMgr::Send0x875Request(mode.Menus().m_menuText); break;
        case 23:
            // The account must be on the list even though the menu offered the entry; command 24
            // checks the admin list in the same way.
            if (OwnAccountIs(IsYellowAid)) OpenChatBanCount(mode_msgs::kShortenChatBan);
            break;
        case 24:
            if (OwnAccountIs(IsAdminAid)) OpenChatBanCount(mode_msgs::kLengthenChatBan);
            break;
        case 22: mode.SendMsg(mode_msgs::kGuildInvite, id, 0, 0, 0); break;
        case 25: mode.SendMsg(mode_msgs::kAllianceInvite, id, 0, 0, 0); break;
        case 26: mode.SendMsg(mode_msgs::kGuildJoinRequest, id, 0, 0, 0); break;
        case 36: mode.SendMsg(mode_msgs::kFriendRequest, id, 0, 0, 0); break;
        case 28: mode.SendMsg(mode_msgs::kAdminKickActor, id, 0, 0, 0); break;
        case 29:
            // The feed message goes out only after a yes to the question; a refusal leaves the pet
            // untouched.
            if (UICompanionInfoWnd::AskYes(kFeedAskMsg))
                mode.SendMsg(mode_msgs::kPetCommand, kPetFeed, 0, 0, 0);
            break;
        case 30: mode.SendMsg(mode_msgs::kPetCommand, 2, 0, 0, 0); break;
        case 31:
            // The return command is sent before the client puts the pet back in its egg.
            mode.SendMsg(mode_msgs::kPetCommand, kPetReturn, 0, 0, 0);
            UIPetInfoWnd::PutPetBackInEgg();
            break;
        case 32: mode.SendMsg(mode_msgs::kPetCommand, 4, 0, 0, 0); break;
        case 33:
            // Command 0 is sent on every choice, whether the toggle then opens the window or
            // closes it.
            mode.SendMsg(mode_msgs::kPetCommand, 0, 0, 0, 0);
            ToggleWindow(window_ids::kPetInfoWnd);
            break;
        case 34:
            if (CLanguage* language = GetLanguage()) {
                // Clears what was typed, then inserts the player's own name and the menu actor's
                // id, as in "Name : 2000001 (GID)".
                language->ResetInput();
                language->InsertText(mode.GetActorName(g_clientContext.PlayerStatus().m_accountId) + " : " +
                                     std::to_string(actor) + " (GID)");
            }
            break;
        case 35:
            // The account can only be handed over once the window exists, so nothing is sent when
            // MakeWindow returns null.
            if (UIWindow* window = g_windowMgr.MakeWindow(window_ids::kProhibitListWnd))
                window->SendMsg(nullptr, MsgNo(ProhibitListMsg::kSetAccount), id, 0, 0, 0);
            break;
        case 37:
            mode.SendMsg(mode_msgs::kHomunculusCommand, 0, 0, 0, 0);
            ToggleWindow(window_ids::kHomunInfoWnd);
            break;
        case 38:
            // Asks the same question as the pet's feeding, but sends the homunculus command.
            if (UICompanionInfoWnd::AskYes(kFeedAskMsg))
                mode.SendMsg(mode_msgs::kHomunculusCommand, kHomunFeed, 0, 0, 0);
            break;
        case 39: ToggleCompanionAi(mode, Companion::kHomun, window_ids::kHomunInfoWnd); break;
        case 40:
            // The mercenary's command before the toggle is 1, where the pet and the homunculus use
            // 0.
            mode.SendMsg(mode_msgs::kMercenaryCommand, 1, 0, 0, 0);
            ToggleWindow(window_ids::kMerInfoWnd);
            break;
        case 41: ToggleCompanionAi(mode, Companion::kMerc, window_ids::kMerInfoWnd); break;
        case 42: SendActorRequest(kReportRequest, actor); break;
        case 44:
            // Unlike command 42, this request is sent only when the player's account passes the
            // admin check.
            if (IsAdminAid(g_clientContext.PlayerStatus().m_accountId))
                SendActorRequest(kAdminRequest, actor);
            break;
        // A number without a case does nothing more; the menu has already been closed.
        default: break;
    }
    return 0;
}

ModeMsgRows ActorContextMenuModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kContextMenu, mode_msgs::kContextMenu, &MsgContextMenu}};
    // The table is static, so the rows remain valid after the return even if the result merely
    // refers to them.
    return kRows;
}
