// Least stand-in for the replay manager.
#include "replay/replay_mgr.h"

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
