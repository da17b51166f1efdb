// The requests that open a leg to a map server, shared by the login and the game mode.
#pragma once
#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

// The zone-entry request to a map server.
Bytes BuildEnterMap(uint32_t accountId, uint32_t charId, uint32_t loginId1, uint32_t clientTime, uint8_t sex);
