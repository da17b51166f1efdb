// Scene models between the camera and the player. Least stand-in until it is built: none is hidden.
#include "game/game_mode.h"

void CGameMode::HideModelsOverPlayer() {}
