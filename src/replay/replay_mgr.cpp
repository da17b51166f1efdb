// Least stand-in for the replay manager.
#include "replay/replay_mgr.h"

#include <algorithm>

CStaticObject<CReplayMgr> g_replayMgrObject;

CReplayMgr* GetReplayMgr() { return &g_replayMgrObject.Get(); }

bool CReplayMgr::RecordPacket(int length, const uint8_t* bytes, int, int) {
    if (length <= 0) return false;
    m_records.emplace_back(bytes, bytes + length);
    return true;
}

std::span<const uint8_t> CReplayMgr::ReadChunk(int id) {
    m_chunkReads.push_back(id);
    const auto it = m_chunks.find(id);
    return it == m_chunks.end() ? std::span<const uint8_t>() : std::span<const uint8_t>(it->second);
}

bool CReplayMgr::ReadNextPacket(std::span<uint8_t> buffer, uint16_t* id, uint16_t* length) {
    if (m_playbackPackets.empty()) return false;
    const std::vector<uint8_t> record = std::move(m_playbackPackets.front());
    m_playbackPackets.pop_front();
    if (record.size() < 2 || record.size() > buffer.size() || record.size() > UINT16_MAX) {
        m_playbackPackets.clear();
        return false;
    }
    std::copy(record.begin(), record.end(), buffer.begin());
    *id = static_cast<uint16_t>(record[0] | record[1] << 8);
    *length = static_cast<uint16_t>(record.size());
    return true;
}
