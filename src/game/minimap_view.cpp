// The mini-map view. Least stand-in until it is built: no mini-map is drawn.
#include "game/game_mode.h"

void CGameMode::DrawMiniMapMarks() {}
