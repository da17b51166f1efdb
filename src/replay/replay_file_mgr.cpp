// The replay file manager's one object.
#include "replay/replay_file_mgr.h"

CStaticObject<CReplayFileMgr> g_replayFileMgrObject;

CReplayFileMgr* GetReplayFileMgr() { return &g_replayFileMgrObject.Get(); }
