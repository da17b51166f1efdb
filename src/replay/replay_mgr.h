// The replay manager.
#pragma once
#include "core/static_object.h"

// Least stand-in until replay is built: keeps the mode.
class CReplayMgr {
public:
    void SetMode(int mode) { m_mode = mode; }
    int m_mode = 0;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CReplayMgr> g_replayMgrObject;
CReplayMgr* GetReplayMgr();
