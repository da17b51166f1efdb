/*
 * Copies the chat room between the game mode's separate members and one ChatRoomRecord, so both
 * functions must agree on the slots of m_chatRoomValues.
 */
#include "game/chat_room_state.h"

#include "game/game_mode.h"
#include "game/mode_chat_rooms.h"

ChatRoomRecord ReadChatRoom(const CGameMode& mode) {
    const int32_t* values = mode.ChatRooms().m_chatRoomValues;
    // Filled by position: the slots are kind, current, maximum and room id.
    return {mode.ChatRooms().m_chatRoomTitle,
            mode.ChatRooms().m_chatRoomPassword,
            values[0],
            values[1],
            values[2],
            values[3]};
}

void StoreChatRoom(CGameMode& mode, const ChatRoomRecord& room) {
    mode.ChatRooms().m_chatRoomTitle = room.title;
    mode.ChatRooms().m_chatRoomPassword = room.secondText;
    mode.ChatRooms().m_chatRoomValues[0] = room.kind;
    mode.ChatRooms().m_chatRoomValues[1] = room.current;
    mode.ChatRooms().m_chatRoomValues[2] = room.maximum;
    mode.ChatRooms().m_chatRoomValues[3] = room.roomId;
}
