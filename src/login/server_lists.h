// The records behind the login's lists: connections, character servers and zones.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// One "connection" or "subconnection" element of the client information.
struct ServerEntry {
    std::string display;
    std::string desc;
    std::string balloon;
};

// One character server of the login answer; 32 bytes on the wire.
struct CharServerInfo {
    uint32_t ip;  // network byte order: the lowest byte is the first number of the dotted text
    int16_t port;
    char name[21];  // always terminated
    uint16_t userCount;
    uint16_t state;  // 0-4 choose the label's suffix; 3 cannot be chosen
    uint16_t isNew;
};

inline constexpr size_t kCharServerInfoSize = 32;
CharServerInfo ReadCharServerInfo(const uint8_t* bytes);
void WriteCharServerInfo(const CharServerInfo& server, uint8_t* bytes);

// One map of the zone-state packet; 20 bytes on the wire.
struct MapState {
    uint32_t state;  // 0: selectable
    char mapName[17];
};

inline constexpr size_t kMapStateSize = 20;
MapState ReadMapState(const uint8_t* bytes);

// A selectable zone: its record's index in the packet and its map.
struct ZoneEntry {
    uint32_t index;
    char mapName[17];
};

// The text of a user count for the game's user-count packet.
const char* GetUserCountText(uint16_t count);
