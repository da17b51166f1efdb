// The tagged records of the game mode's replay state chunks: a chunk is its start tag, records and
// its end tag, each a 16-bit tag, a 32-bit length and the payload.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "core/tagged_records.h"

enum ReplayStateTag : uint16_t {
    kReplayChatRoomImage = 201,
    kReplayVendingImage = 202,
    kReplayCastImage = 203,
    kReplayBuyingImage = 204,
    kReplayUnitImage = 205,
    kReplayUnitImage1C9 = 206,
    kReplayGroundItemImage = 207,
    kReplayMovingImage = 208,
    kReplayStandingImage = 210,
    kReplayActorsStart = 10000,
    kReplayActorsEnd = 10001,
    kReplayEmblemsStart = 13000,
    kReplayEmblemsEnd = 13001,
    kReplayEmblemFile = 13002,
    kReplayNameRecords = 13003,
    kReplayGuildId = 13004,
    kReplayEmblemVersion = 13005,
    kReplayFlagsStart = 14000,
    kReplayFlagsEnd = 14001,
    kReplayBusyFlag = 14011,
    kReplayItemsStart = 15000,
    kReplayItemsEnd = 15001,
    kReplayUnitsStart = 17000,
    kReplayUnitsEnd = 17001,
    kReplayIconsStart = 19000,
    kReplayIconsEnd = 19001,
    kReplayIconEntry = 19011,
};

// True when the bytes are one whole packet of the id by the packet-length table: the length that a
// handler of that id may read.
bool IsWholePacketOf(std::span<const uint8_t> bytes, uint16_t id);
