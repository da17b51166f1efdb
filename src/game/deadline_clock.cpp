// The clock deadlines are kept on.
#include "game/deadline_clock.h"

#include "context/state_timers.h"
#include "game/game_mode.h"

uint32_t DeadlineClockNow(const CGameMode& mode) {
    return g_replayFlag && g_replayClockMs ? g_replayClockMs() : mode.m_clock();
}
