// Least stand-in for the game mode.
#include "game/game_mode.h"

#include "app/main_window.h"

int CGameMode::Run() { return RunLoop(AfterFrame::Sleep1ms); }

void CGameMode::OnUpdate() { ProcessMessages(); }
