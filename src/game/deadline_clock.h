// The clock deadlines are kept on: the replay's play clock while one is played back, else the game
// mode's own.
#pragma once
#include <cstdint>

class CGameMode;

uint32_t DeadlineClockNow(const CGameMode& mode);
