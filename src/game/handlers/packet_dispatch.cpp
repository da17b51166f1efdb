// The game's packet dispatch. Least stand-in until it is built: no server packet is applied.
#include "game/game_mode.h"

void CGameMode::ProcessPackets() {}
