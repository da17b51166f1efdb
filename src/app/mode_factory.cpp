// The mode host's side that knows the modes: they sit on the floor above the shell, so this file
// is part of the program's composition root.
#include "app/mode_host.h"
#include "game/game_mode.h"
#include "login/login_mode.h"

CMode* CModeHost::CreateModeByNumber(int modeNumber) {
    switch (modeNumber) {
        case 0: return new CLoginMode();
        case 1: return new CGameMode();
        default: return nullptr;
    }
}

CGameMode* CModeHost::GetGameMode() {
    return m_curModeNumber == 1 ? static_cast<CGameMode*>(m_curMode) : nullptr;
}

CLoginMode* CModeHost::GetLoginMode() {
    return m_curModeNumber == 0 ? static_cast<CLoginMode*>(m_curMode) : nullptr;
}

void DrawGameModeGroundGrid(float x, float z, int columns, int rows, uint32_t color) {
    if (const CGameMode* game = g_modeHost.GetGameMode()) game->DrawGroundGrid(x, z, columns, rows, color);
}
