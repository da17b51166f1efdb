// The chat and chat-command requests of the mode message operation. Least stand-in until they are
// built: nothing is sent.
#include "game/game_mode.h"

intptr_t CGameMode::ChatRequest(const ModeMsg&) { return 0; }
