// The game mode's names of actors and members as the server told them, the requests for them still out,
// and the guild emblems asked for.
#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>

struct ModeActorNames {
    std::map<uint32_t, std::string> m_actorNames;
    std::map<uint32_t, std::string> m_memberNames;
    std::map<uint32_t, std::array<std::string, 4>> m_nameRecords;
    std::map<uint32_t, uint32_t> m_nameRequestTimes;
    std::map<uint32_t, uint32_t> m_memberNameRequestTimes;
    std::map<uint32_t, int32_t> m_pendingOnlineNotices;
    std::list<uint32_t> m_pendingEmblemGuilds;
    uint32_t m_lastEmblemRequestTime = 0;
    // The actors already asked about, which the player's own step reads.
    std::list<int32_t> m_askedActorIds;
};
