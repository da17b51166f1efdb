// The effects and sounds of used items. Least stand-in until they are built: none plays.
#include "game/game_mode.h"

int CGameMode::PlayItemUseEffect(int32_t, int32_t) { return 0; }
