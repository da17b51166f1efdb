// Least stand-in for the replay manager.
#include "replay/replay_mgr.h"

CReplayMgr* GetReplayMgr() {
    static CReplayMgr manager;
    return &manager;
}

bool CReplayMgr::RecordPacket(int length, const uint8_t* bytes, int, int) {
    if (length <= 0) return false;
    m_records.emplace_back(bytes, bytes + length);
    return true;
}
