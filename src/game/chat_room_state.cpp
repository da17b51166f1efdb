#include "game/chat_room_state.h"

#include "game/game_mode.h"

ChatRoomRecord ReadChatRoom(const CGameMode& mode) {
    const int32_t* values = mode.m_chatRoomValues;
    return {mode.m_chatRoomTitle, mode.m_chatRoomPassword, values[0], values[1], values[2], values[3]};
}

void StoreChatRoom(CGameMode& mode, const ChatRoomRecord& room) {
    mode.m_chatRoomTitle = room.title;
    mode.m_chatRoomPassword = room.secondText;
    mode.m_chatRoomValues[0] = room.kind;
    mode.m_chatRoomValues[1] = room.current;
    mode.m_chatRoomValues[2] = room.maximum;
    mode.m_chatRoomValues[3] = room.roomId;
}
