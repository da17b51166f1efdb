// UIChatRoomPort: the game mode's record of the room the player is in.
#pragma once
#include <functional>

struct ChatRoomRecord;

// Read and written whole (the chat room windows' settings and replay restore); empty outside the
// game mode.
struct UIChatRoomPort {
    std::function<void(ChatRoomRecord& out)> readGameChatRoom;
    std::function<void(const ChatRoomRecord& room)> writeGameChatRoom;
};

extern UIChatRoomPort& g_uiChatRoom;
