// The friend list as the server keeps it: the whole list, a friend's state, requests from others,
// the result of the player's own request and removals.
#include <string>

#include "app/client_info.h"
#include "context/client_context.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/community_handler_steps.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/accept_msgs.h"

namespace hc = handler_chat;
namespace hm = handler_community;

namespace {

// Copies the server's friend list into the client's own and asks the messenger window to reload
// after changes. A full list replaces the old entries, marked offline until state packets say
// otherwise, and the other packets then change one friend at a time. An incoming request either
// opens the accept window or is refused at once through the mode. The answer to the player's own
// request prints a chat line and, on success, adds the friend.
constexpr size_t kFriendNameBytes = 24, kFriendListHeader = 4, kFriendRecord = 32;
constexpr uint32_t kFriendMadeColour = 0xFFFF00, kFriendRefusedColour = 255;

CPartyFriends& Friends(HandlerContext& ctx) { return ctx.client.PartyFriends(); }

void RefreshFriendWnd(HandlerContext& ctx) {
    hm::MsgToOpenWindow(ctx, window_ids::kMessengerGroupWnd, kMsgReloadData);
}

using FriendRecord = CPartyFriends::PartyMemberInfo;

// A record is two 4-byte ids and a 24-byte name, 32 bytes in all. The online state is not among
// them, so the caller supplies it.
FriendRecord FriendAt(CGameMode::Packet p, size_t at, int32_t offline) {
    FriendRecord record;
    record.accountId = U32At(p, at);
    record.charId = U32At(p, at + 4);
    record.name = TextAt(p, at + 8, kFriendNameBytes);
    record.offline = offline;
    return record;
}

}  // namespace

void OnFriendList(HandlerContext& ctx, Packet p) {
    Friends(ctx).ClearFriendList();
    // The list is already cleared here, so a packet with only its header leaves the player with no
    // friends.
    if (p.size() <= kFriendListHeader) return;
    // A packet of 68 bytes holds (68 - 4) / 32 = 2 friends, at 4 and 36.
    const size_t count = RecordCount(p, kFriendListHeader, kFriendRecord);
    for (size_t i = 0; i < count; ++i)
        Friends(ctx).AddFriend(FriendAt(p, kFriendListHeader + i * kFriendRecord, 1));
    RefreshFriendWnd(ctx);
}

void OnFriendState(HandlerContext& ctx, Packet p) {
    // The window reloads only when SetFriendOffline returns true.
    if (Friends(ctx).SetFriendOffline(U32At(p, 2), U32At(p, 6), U8At(p, 10))) RefreshFriendWnd(ctx);
}

void OnFriendRequest(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t accountId = U32At(p, 2), charId = U32At(p, 6);
    // Neither case asks the player: the refusal goes out with both ids and no window is made.
    if (IsYellowAid(ctx.client.PlayerStatus().m_accountId) || Friends(ctx).m_refuseFriendRequests) {
        mode.SendMsg(mode_msgs::kRefuseFriend, accountId, charId, 0, 0);
        return;
    }
    const std::string name = TextAt(p, 10, kFriendNameBytes);
    if (UIWindow* window = ctx.windows.MakeWindow(window_ids::kJoinFriendAcceptWnd))
        SendFriendRequest(*window, accountId, charId, name.c_str());
}

void OnFriendAddResult(HandlerContext& ctx, Packet p) {
    hc::BringUp(ctx);
    const std::string name = TextAt(p, 12, kFriendNameBytes);
    switch (U16At(p, 2)) {
        case 0:
            hc::Line(ctx, hm::MsgText(msg_texts::kFriendMadeMsg, {name}), kFriendMadeColour);
            // The record starts at 4, which puts its name at 4 + 8 = 12, the one read above. A new
            // friend starts with offline 0.
            Friends(ctx).AddFriend(FriendAt(p, 4, 0));
            RefreshFriendWnd(ctx);
            return;
        case 1:
            hc::Line(ctx, hm::MsgText(msg_texts::kFriendRefusedMsg, {name}), kFriendRefusedColour);
            return;
        case 2: hc::Line(ctx, GetMsgStr(msg_texts::kFriendListFullMsg), kFriendRefusedColour); return;
        case 3: hc::Line(ctx, hm::MsgText(msg_texts::kFriendsFullMsg, {name}), kFriendRefusedColour); return;
        default: return;
    }
}

void OnFriendRemoved(HandlerContext& ctx, Packet p) {
    if (Friends(ctx).RemoveFriend(U32At(p, 6))) RefreshFriendWnd(ctx);
}

PacketRows FriendListPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x201, OnFriendList},      {0x206, OnFriendState},   {0x207, OnFriendRequest},
        {0x209, OnFriendAddResult}, {0x20a, OnFriendRemoved},
    };
    return kRows;
}
