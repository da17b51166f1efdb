// The window framework's questions to the game mode: the modes sit above the shell, so this file is
// part of the program's composition root.
#include "app/ui_mode_queries.h"

#include "app/mode_host.h"
#include "game/game_mode.h"
#include "login/login_mode.h"
#include "ui/ui_services.h"

void RegisterUIModeQueries() {
    g_uiServices.isMinimapZoomOn = [] {
        const CGameMode* game = g_modeHost.GetGameMode();
        return game && game->m_isMinimapZoomOn != 0;
    };
    g_uiServices.addCharacterMenuItem = [](int command, bool append) {
        CLoginMode* login = g_modeHost.GetLoginMode();
        return login && login->AddCharacterMenuItem(command, append);
    };
}
