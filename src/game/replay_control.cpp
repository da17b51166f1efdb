// Starting, stopping and steering replay recording and playback by mode message. Least stand-in
// until it is built: nothing changes.
#include "game/game_mode.h"

intptr_t CGameMode::ReplayControl(const ModeMsg&) { return 0; }
