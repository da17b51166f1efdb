// The settings of one chat room, as the packets, the room windows and the titles over owners hold them.
#pragma once
#include <cstdint>
#include <string>

struct ChatRoomRecord {
    std::string title;
    std::string secondText;  // the password
    int32_t kind = 0;        // 1 public, 0 asks for a password, 3 cannot be joined
    int32_t current = 0, maximum = 0;
    int32_t roomId = 0;  // -1 in a request for a new room
};
