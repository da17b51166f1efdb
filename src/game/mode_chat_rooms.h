// The game mode's chat rooms: the room asked to join, the player's own room's settings and the rooms'
// owners.
#pragma once
#include <cstdint>
#include <map>
#include <string>

struct ModeChatRooms {
    int32_t m_chatJoinPending = 0;
    uint32_t m_lastChatJoinTime = 0;
    std::string m_chatRoomTitle, m_chatRoomPassword;
    int32_t m_chatRoomValues[4] = {};
    // Chat rooms by room id to their owner's actor id; a lookup of an unknown room enters owner 0.
    std::map<uint32_t, uint32_t> m_chatRoomOwners;
};
