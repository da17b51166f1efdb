// The chat-room requests of the mode message operation: making and changing a room, joining,
// handing it over, sending a member out and leaving.
#include <cstring>
#include <string>

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "game/chat_room_state.h"
#include "game/game_mode.h"
#include "game/mode_chat_rooms.h"
#include "game/mode_msg_rows.h"
#include "game/replay_hook_steps.h"
#include "game/request_sender.h"
#include "ui/controls/chat_room_record.h"
#include "ui/window_mgr.h"

namespace {

// A join blocks further joins for this many milliseconds, unless its pending flag is cleared
// sooner.
constexpr uint32_t kJoinGapMs = 1000;
constexpr size_t kMaxRoomPacket = 2048, kPasswordField = 8;

bool RoomOpen() { return g_windowMgr.GetWindow(window_ids::kChatRoomWnd) != nullptr; }

// Both forms store the room and answer the recorder; a change needs the room open.
intptr_t SendRoomForm(CGameMode& mode, const ModeMsg& m, bool change) {
    // The window is looked up before the room is stored and the recorder is answered, so neither
    // call can sway the test further down.
    const bool open = RoomOpen();
    if (!m.a1) return 0;
    const auto& room = *reinterpret_cast<const ChatRoomRecord*>(m.a1);
    // The copy comes first because the packet takes its title and password from the mode's
    // members, not from the record. It also happens for a change that is then not sent.
    StoreChatRoom(mode, room);
    RecordServerWindowAnswer(mode);
    // The 15 fixed bytes are the packet number (2), length (2), maximum (2), kind (1) and password
    // (8). A title of 5 bytes gives 20.
    const size_t length = mode.ChatRooms().m_chatRoomTitle.size() + 15;
    // A title of up to 2033 bytes fits, which also keeps the length within its 16-bit field.
    if ((change && !open) || length > kMaxRoomPacket) return 0;
    PacketBuilder packet(change ? 0x00DE : 0x00D5, length);
    packet.U16(2, static_cast<uint16_t>(length));
    packet.U16(4, static_cast<uint16_t>(room.maximum));
    packet.U8(6, static_cast<uint8_t>(room.kind));
    packet.Text(7, mode.ChatRooms().m_chatRoomPassword, kPasswordField);
    packet.Text(15, mode.ChatRooms().m_chatRoomTitle, mode.ChatRooms().m_chatRoomTitle.size());
    SendRequest(packet);
    return 0;
}

intptr_t MakeChatRoom(CGameMode& mode, const ModeMsg& m) { return SendRoomForm(mode, m, false); }
intptr_t ChangeChatRoom(CGameMode& mode, const ModeMsg& m) { return SendRoomForm(mode, m, true); }

intptr_t JoinChatRoom(CGameMode& mode, const ModeMsg& m) {
    // The gap must be exceeded: after a join at 5000, one at 6000 is still held back and one at
    // 6001 goes out.
    if (mode.m_clock() - mode.ChatRooms().m_lastChatJoinTime > kJoinGapMs)
        mode.ChatRooms().m_chatJoinPending = 0;
    if (RoomOpen() || mode.ChatRooms().m_chatJoinPending) return 0;
    mode.ChatRooms().m_chatJoinPending = 1;
    mode.ChatRooms().m_lastChatJoinTime = mode.m_clock();
    PacketBuilder packet(0x00D9, 14);
    packet.U32(2, static_cast<uint32_t>(m.a1));
    // The password is optional, but the packet stays 14 bytes long either way.
    if (m.a2) packet.Text(6, reinterpret_cast<const char*>(m.a2), kPasswordField);
    SendRequest(packet);
    return 0;
}

// Handing the room over to a member, who also gets a number, or sending a member out.
intptr_t SendRoomMember(const ModeMsg& m, bool handOver) {
    // Both sizes leave 24 bytes for the name: 30 less an offset of 6, or 26 less an offset of 2.
    PacketBuilder packet(handOver ? 0x00E0 : 0x00E2, handOver ? 30 : 26);
    if (handOver) packet.U32(2, static_cast<uint32_t>(m.a2));
    if (m.a1) packet.Text(handOver ? 6 : 2, reinterpret_cast<const char*>(m.a1), kRequestNameField);
    SendRequest(packet);
    return 0;
}

intptr_t HandOverChatRoom(CGameMode&, const ModeMsg& m) { return SendRoomMember(m, true); }
intptr_t ExpelFromChatRoom(CGameMode&, const ModeMsg& m) { return SendRoomMember(m, false); }

intptr_t LeaveChatRoom(CGameMode&, const ModeMsg&) {
    // With no room window there is nothing to leave, so no packet goes out.
    if (RoomOpen()) {
        PacketBuilder packet(0x00E3, 2);
        SendRequest(packet);
    }
    return 0;
}

}  // namespace

ModeMsgRows ChatRoomRequestsModeMsgRows() {
    // Static, so the table outlives the call whose result is made from it.
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kMakeChatRoom, mode_msgs::kMakeChatRoom, &MakeChatRoom},
        {mode_msgs::kChangeChatRoom, mode_msgs::kChangeChatRoom, &ChangeChatRoom},
        {mode_msgs::kJoinChatRoom, mode_msgs::kJoinChatRoom, &JoinChatRoom},
        {mode_msgs::kHandOverChatRoom, mode_msgs::kHandOverChatRoom, &HandOverChatRoom},
        {mode_msgs::kExpelFromChatRoom, mode_msgs::kExpelFromChatRoom, &ExpelFromChatRoom},
        {mode_msgs::kLeaveChatRoom, mode_msgs::kLeaveChatRoom, &LeaveChatRoom}};
    return kRows;
}
