// Least stand-in for the replay manager.
#include "replay/replay_mgr.h"

CStaticObject<CReplayMgr> g_replayMgrObject;

CReplayMgr* GetReplayMgr() { return &g_replayMgrObject.Get(); }

bool CReplayMgr::RecordPacket(int length, const uint8_t* bytes, int, int) {
    if (length <= 0) return false;
    m_records.emplace_back(bytes, bytes + length);
    return true;
}
