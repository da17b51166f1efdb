// The replay manager.
#pragma once
#include <cstdint>

// Least stand-in until replay is built: keeps the mode.
class CReplayMgr {
public:
    void SetMode(int mode) { m_mode = mode; }
    int m_mode = 0;
    uint32_t m_accountId = 0;  // of the login the replay recorded
    int m_sex = 0;
};

CReplayMgr* GetReplayMgr();
