// Chat rooms: the titles over their owners, the room window when the player makes or enters one,
// members coming, going and changing roles, and the refusals.
#include <string>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/chat_room_state.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_chat_rooms.h"
#include "net/packet_fields.h"
#include "ui/controls/actor_titles.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/chat_room_msgs.h"
#include "ui/windows/community/chat_windows.h"

namespace hc = handler_chat;

namespace {

// Keeps the titles over actors and the player's own room window in step with the server's chat
// room packets. Showing or changing a room records its owner under the room id, and the destroy
// and enter handlers later look the actor up through that table. Making a room fills the window
// from the title, password and values already held in the mode's room state, while entering one
// copies the record from the owner's title. Later joins, leaves and role changes act on the window
// by member name. The created, refused and entered answers clear the same pending flag.
constexpr size_t kRoomNameBytes = 24, kRoomTitleBytes = 60, kRoomMemberBytes = 28;
constexpr uint32_t kRoomNoticeColour = 0xFFFF00, kRoomRefusedColour = 255;
constexpr uint32_t kRoomJoinColour = 0x808000, kRoomLeaveColour = 128;

intptr_t Arg(const void* p) { return reinterpret_cast<intptr_t>(p); }

// The room of 0xd7 and 0xdf: owner 4, room id 8, limit 12, count 14, type 16 and the title from 17.
ChatRoomRecord ShownRoom(CGameMode::Packet p) {
    ChatRoomRecord room;
    room.title = TextAt(p, 17, kRoomTitleBytes);
    room.kind = U8At(p, 16);
    room.current = U16At(p, 14);
    room.maximum = U16At(p, 12);
    room.roomId = static_cast<int32_t>(U32At(p, 8));
    return room;
}

UIChatRoomWnd* RoomWindow(HandlerContext& ctx) {
    return dynamic_cast<UIChatRoomWnd*>(ctx.windows.GetWindow(window_ids::kChatRoomWnd));
}

// Made when missing: the room window's record with the member count of the packet.
UIChatRoomWnd* RecountRoom(HandlerContext& ctx, int32_t count) {
    ctx.windows.MakeWindow(window_ids::kChatRoomWnd);
    UIChatRoomWnd* window = RoomWindow(ctx);
    if (!window) return nullptr;
    // A copy with only the count replaced, so the title, limit and other fields stay as the window
    // last held them.
    ChatRoomRecord room = window->m_room;
    room.current = count;
    SendChatRoom(*window, room);
    return window;
}

void CloseRoomWindows(HandlerContext& ctx) {
    ctx.windows.DeleteWindow(window_ids::kChatRoomWnd);
    ctx.windows.DeleteWindow(window_ids::kChatRoomChangeWnd);
}

}  // namespace

void OnChatRoomShow(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // The fixed fields end at byte 16, so 17 bytes is a room with an empty title and anything
    // shorter is dropped.
    if (p.size() < 17) return;
    const uint32_t owner = U32At(p, 4);
    const ChatRoomRecord room = ShownRoom(p);
    mode.ChatRooms().m_chatRoomOwners[static_cast<uint32_t>(room.roomId)] = owner;
    // The message carries the address of a local record, which is valid only until this handler
    // returns.
    if (CGameActor* actor = mode.FindActor(owner))
        actor->SendMsg(nullptr, actor_msgs::kChatRoomTitle, Arg(&room), 0, 0, 0);
}

void OnChatRoomChanged(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    if (p.size() < 17) return;
    const ChatRoomRecord room = ShownRoom(p);
    mode.ChatRooms().m_chatRoomOwners[static_cast<uint32_t>(room.roomId)] = U32At(p, 4);
    if (UIWindow* window = ctx.windows.MakeWindow(window_ids::kChatRoomWnd)) SendChatRoom(*window, room);
}

void OnChatRoomDestroyed(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t roomId = U32At(p, 2);
    if (CGameActor* actor = mode.FindActor(mode.ChatRooms().m_chatRoomOwners[roomId]))
        actor->SendMsg(nullptr, actor_msgs::kDropChatRoomTitle, 0, 0, 0, 0);
    const UIChatRoomWnd* window = RoomWindow(ctx);
    // The title goes for whichever room ended, but the windows close only when their room id is
    // the same one.
    if (window && static_cast<uint32_t>(window->m_room.roomId) == roomId) CloseRoomWindows(ctx);
}

void OnChatRoomCreated(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.ChatRooms().m_chatJoinPending = 0;
    switch (U8At(p, 2)) {
        case 0: {
            hc::MsgLine(ctx, msg_texts::kRoomStateMadeMsg, kRoomNoticeColour);
            UIWindow* window = ctx.windows.MakeWindow(window_ids::kChatRoomWnd);
            // Set before the record is built, so the new room starts with 1 as its second value
            // whatever an earlier room left there.
            mode.ChatRooms().m_chatRoomValues[1] = 1;
            if (!window) return;
            const ChatRoomRecord room{
                mode.ChatRooms().m_chatRoomTitle,     mode.ChatRooms().m_chatRoomPassword,
                mode.ChatRooms().m_chatRoomValues[0], mode.ChatRooms().m_chatRoomValues[1],
                mode.ChatRooms().m_chatRoomValues[2], mode.ChatRooms().m_chatRoomValues[3]};
            SendChatRoom(*window, room);
            // Clearing comes before the first add, or members left from an earlier room would stay
            // listed beside the player.
            window->SendMsg(nullptr, MsgNo(ChatRoomMsg::kClearMembers), 0, 0, 0, 0);
            SendRoomMember(*window, ChatRoomMsg::kAddMember, ctx.client.PlayerName().GetPlayerName());
            return;
        }
        case 1: hc::MsgLine(ctx, msg_texts::kRoomFullMsg, kRoomRefusedColour); return;
        case 2: hc::MsgLine(ctx, msg_texts::kRoomWrongPasswordMsg, kRoomRefusedColour); return;
        default: return;
    }
}

void OnChatRoomJoinFailed(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.ChatRooms().m_chatJoinPending = 0;
    // By reason 0 to 7; reason 3 has no text.
    constexpr int kJoinRefusals[] = {67, 7, 68, 0, 55, 432, 433, 434};
    const uint8_t reason = U8At(p, 2);
    // The range test runs first, so reason 8 or more never reaches the table. Reason 1 prints
    // message 7, and reason 3 holds 0, which prints nothing.
    if (reason < std::size(kJoinRefusals) && kJoinRefusals[reason] != 0)
        hc::MsgLine(ctx, kJoinRefusals[reason], kRoomRefusedColour);
}

void OnChatRoomEntered(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.ChatRooms().m_chatJoinPending = 0;
    const uint32_t roomId = U32At(p, 4);
    CGameActor* owner = mode.FindActor(mode.ChatRooms().m_chatRoomOwners[roomId]);
    // Without the owner's actor there is no title to copy the room from, so the window is not
    // made.
    if (!owner) return;
    bool matched = false;
    ChatRoomRecord room;
    if (owner->m_chatRoomTitle) {
        // Copied before the title is dropped, since the window is filled from this record
        // afterwards.
        room = owner->m_chatRoomTitle->m_room;
        matched = static_cast<uint32_t>(room.roomId) == roomId;
    }
    owner->SendMsg(nullptr, actor_msgs::kDropChatRoomTitle, 0, 0, 0, 0);
    // A title for a different room id is still dropped, but opens no window.
    if (!matched) return;
    UIWindow* window = ctx.windows.MakeWindow(window_ids::kChatRoomWnd);
    if (!window) return;
    // Each member is 28 bytes after an 8-byte header: a 4-byte value, then the name. A 64-byte
    // packet holds (64 - 8) / 28 = 2, the second starting at 36 with its name at 40.
    const size_t count = RecordCount(p, 8, kRoomMemberBytes);
    window->SendMsg(nullptr, MsgNo(ChatRoomMsg::kClearMembers), 0, 0, 0, 0);
    // The count comes from the members received, not from the copied title.
    room.current = static_cast<int32_t>(count);
    SendChatRoom(*window, room);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = 8 + i * kRoomMemberBytes;
        const std::string name = TextAt(p, at + 4, kRoomNameBytes);
        SendRoomMember(*window, ChatRoomMsg::kAddMember, name.c_str(), static_cast<intptr_t>(U32At(p, at)));
    }
    StoreChatRoom(mode, room);
}

void OnChatRoomJoined(HandlerContext& ctx, Packet p) {
    UIChatRoomWnd* window = RecountRoom(ctx, U16At(p, 2));
    if (!window) return;
    const std::string name = TextAt(p, 4, kRoomNameBytes);
    SendRoomMember(*window, ChatRoomMsg::kAddMember, name.c_str(), 1);
    hc::RoomLine(ctx, FormatMsgText(GetMsgStr(msg_texts::kRoomJoinedMsg), {name}), kRoomJoinColour);
}

void OnChatRoomMemberLeft(HandlerContext& ctx, Packet p) {
    const std::string name = TextAt(p, 4, kRoomNameBytes);
    // Checked before RecountRoom, which would make a window that is missing; the player's own
    // leaving only closes windows and prints no line.
    if (name == ctx.client.PlayerName().GetPlayerName()) {
        CloseRoomWindows(ctx);
        return;
    }
    UIChatRoomWnd* window = RecountRoom(ctx, U16At(p, 2));
    if (!window) return;
    SendRoomMember(*window, ChatRoomMsg::kRemoveMember, name.c_str());
    // Follows the 24-byte name at 4. A 0 prints the left text, 1 the expelled text, and higher
    // values remove the member without a line.
    const uint8_t how = U8At(p, 28);
    if (how <= 1)
        hc::RoomLine(ctx,
                     FormatMsgText(
                         GetMsgStr(how == 0 ? msg_texts::kRoomLeftMsg : msg_texts::kRoomExpelledMsg), {name}),
                     kRoomLeaveColour);
}

void OnChatRoomRole(HandlerContext& ctx, Packet p) {
    const std::string name = TextAt(p, 6, kRoomNameBytes);
    if (UIWindow* window = ctx.windows.MakeWindow(window_ids::kChatRoomWnd))
        SendRoomMember(*window, ChatRoomMsg::kSetRole, name.c_str(), static_cast<intptr_t>(U32At(p, 2)));
}

PacketRows ChatRoomPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x0d6, OnChatRoomCreated}, {0x0d8, OnChatRoomDestroyed}, {0x0da, OnChatRoomJoinFailed},
        {0x0db, OnChatRoomEntered}, {0x0dc, OnChatRoomJoined},    {0x0dd, OnChatRoomMemberLeft},
        {0x0df, OnChatRoomChanged}, {0x0e1, OnChatRoomRole},      {0x0d7, OnChatRoomShow},
    };
    return kRows;
}
