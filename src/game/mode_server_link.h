// The game mode's link to the map server: the keep-alive, the time answers counted, the connect's result,
// the windows' refresh time and the replay's pause.
#pragma once
#include <cstdint>

struct ModeServerLink {
    uint32_t m_lastWindowRefreshTime = 0;
    int32_t m_keepAliveAnswered = 0;
    uint32_t m_keepAliveTime = 0;
    uint32_t m_replayPauseStart = 0;  // 0: never paused
    // The dispatch's values: the time answers counted since the mode began, the result of the last
    // connect to a map server.
    int32_t m_tickCount = 0;
    int32_t m_mapServerConnected = 0;
};
