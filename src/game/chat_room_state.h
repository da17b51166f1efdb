// The game mode's record of the room the player is in, read and written whole by the room
// handlers, the room requests and the room windows.
#pragma once
#include "ui/controls/chat_room_record.h"

class CGameMode;

ChatRoomRecord ReadChatRoom(const CGameMode& mode);
void StoreChatRoom(CGameMode& mode, const ChatRoomRecord& room);
