// Least stand-in for the replay manager.
#include "replay/replay_mgr.h"

CStaticObject<CReplayMgr> g_replayMgrObject;

CReplayMgr* GetReplayMgr() { return &g_replayMgrObject.Get(); }
