// The numbers the chat room window and its settings form answer, and the senders of those that carry
// the room or a member's name.
#pragma once
#include <cstdint>

#include "core/msg_number.h"
#include "ui/window.h"

struct ChatRoomRecord;

enum class ChatRoomMsg : int {
    kRoom = 34,  // val1: the room's record
    kLine = 37,  // val1: the line, val2: its colour
    kClearMembers = 43,
    kAddMember = 44,     // val1: the name, val2: its role
    kRemoveMember = 45,  // val1: the name
    kSetRole = 46,       // val1: the name, val2: its role
    kLayout = 53,        // val1: the saved layout record
};

// The settings form of a room being changed takes the room's record as the room window does.
enum class ChatRoomFormMsg : int {
    kRoom = 34,
};

inline void SendChatRoom(UIWindow& window, const ChatRoomRecord& room, UIWindow* from = nullptr) {
    window.SendMsg(from, MsgNo(ChatRoomMsg::kRoom), reinterpret_cast<intptr_t>(&room), 0, 0, 0);
}

inline void SendRoomMember(UIWindow& room, ChatRoomMsg msg, const char* name, intptr_t role = 0) {
    room.SendMsg(nullptr, MsgNo(msg), reinterpret_cast<intptr_t>(name), role, 0, 0);
}
