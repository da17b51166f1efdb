// Camera control by mouse drag. Least stand-in until it is built: the camera stays.
#include "game/game_mode.h"

void CGameMode::ProcessCameraDrag() {}
