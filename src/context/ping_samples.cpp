// The ping estimate from the round trips of the map server's time answers.
#include "context/player_status.h"

namespace {
constexpr size_t kPingSamples = 3;
}

void CPlayerStatus::AddPingSample(uint32_t ms) {
    if (m_pingSamples.size() == kPingSamples) m_pingSamples.erase(m_pingSamples.begin());
    m_pingSamples.push_back(ms);
    uint64_t sum = 0;
    for (uint32_t sample : m_pingSamples) sum += sample;
    m_ping = static_cast<uint32_t>(sum / m_pingSamples.size());
}
