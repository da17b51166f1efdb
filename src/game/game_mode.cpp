// Least stand-in for the game mode.
#include "game/game_mode.h"

#include "app/main_window.h"
#include "ui/window_mgr.h"

int CGameMode::Run() { return RunLoop(AfterFrame::Sleep1ms); }

// Nothing is drawn yet, so the windows are only given the input and their frame step.
void CGameMode::OnUpdate() {
    ProcessMessages();
    g_windowMgr.ProcessInput();
    g_windowMgr.ProcessWindows();
}
