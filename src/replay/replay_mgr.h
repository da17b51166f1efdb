// The replay manager.
#pragma once
#include <cstdint>

// Least stand-in until replay is built: keeps the mode.
class CReplayMgr {
public:
    void SetMode(int mode) { m_mode = mode; }
    int m_mode = 0;
    // The login the replay recorded.
    int m_sex = 0;
    char m_playerName[24] = {};
    char m_mapName[16] = {};
};

CReplayMgr* GetReplayMgr();
