// Least stand-in for the replay manager.
#include "replay/replay_mgr.h"

CReplayMgr* GetReplayMgr() {
    static CReplayMgr manager;
    return &manager;
}
