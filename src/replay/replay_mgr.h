// The replay manager.
#pragma once

// Least stand-in until replay is built: keeps the mode.
class CReplayMgr {
public:
    void SetMode(int mode) { m_mode = mode; }
    int m_mode = 0;
};

CReplayMgr* GetReplayMgr();
