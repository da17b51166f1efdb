// The replay manager.
#pragma once
#include <cstdint>
#include <vector>
#include "core/static_object.h"

// Least stand-in until replay is built: keeps the mode and the records it is handed.
class CReplayMgr {
public:
    void SetMode(int mode) { m_mode = mode; }
    bool IsRecording() const { return m_mode == 2; }
    // Takes one record with its timing kind; false for an empty record.
    bool RecordPacket(int length, const uint8_t* bytes, int timing, int extra);

    int m_mode = 0;
    // The login the replay recorded.
    int m_sex = 0;
    char m_playerName[24] = {};
    char m_mapName[16] = {};
    std::vector<std::vector<uint8_t>> m_records;
    // The shown states of the basic info window (0) and its buttons (182) during playback.
    int32_t m_basicInfoShown = 1, m_basicButtonsShown = 1;
    // Chat lines are shown during playback.
    int m_isChatShown = 0;
    // The replay's eight option bytes.
    uint8_t m_optionBlock[8] = {};
};

// Built and destroyed by the static-object list.
extern CStaticObject<CReplayMgr> g_replayMgrObject;
CReplayMgr* GetReplayMgr();
