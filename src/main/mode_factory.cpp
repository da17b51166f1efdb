// The modes by number, for the mode host: they sit above the shell, so the composition root makes them.
#include "main/mode_factory.h"

#include "app/mode_host.h"
#include "game/game_mode.h"
#include "login/login_mode.h"

CMode* CreateModeByNumber(int modeNumber) {
    switch (modeNumber) {
        case 0: return new CLoginMode();
        case 1: return new CGameMode();
        default: return nullptr;
    }
}

void BuildModeHost() {
    g_modeHostObject.Construct();
    g_modeHost.m_createMode = &CreateModeByNumber;
}
