// The window framework's questions to the modes: they sit above the shell, so this file is part of the
// program's composition root.
#include "main/ui_mode_queries.h"

#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "login/login_mode.h"
#include "ui/ui_services.h"

void RegisterUIModeQueries() {
    g_uiServices.isMinimapZoomOn = [] {
        const CGameMode* game = CurrentGameMode();
        return game && game->m_isMinimapZoomOn != 0;
    };
    g_uiServices.isMiniMapShown = [] {
        return CurrentGameMode() && g_gameFrameStateObject.Object().miniMapShown != 0;
    };
    g_uiServices.addCharacterMenuItem = [](int command, bool append) {
        CLoginMode* login = CurrentLoginMode();
        return login && login->AddCharacterMenuItem(command, append);
    };
}
