// The window framework's questions and requests to the modes: they sit above the shell, so this file
// is part of the program's composition root.
#include "main/ui_mode_queries.h"

#include "actor/player.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "login/login_mode.h"
#include "ui/ui_services.h"
#include "world/world.h"

namespace {

constexpr int32_t kRemoveEffectMsg = 109, kMarkerEffectId = 164;

// The player's marker goes with the interface and comes back with it.
void ActOnWorldForInterface(int action) {
    const CGameMode* game = CurrentGameMode();
    CPlayer* player = game && game->m_world ? game->m_world->m_player : nullptr;
    if (!player) return;
    if (action == kWorldHideInterface)
        player->SendMsg(nullptr, kRemoveEffectMsg, kMarkerEffectId, 0, 0, 0);
    else if (action == kWorldShowInterface)
        player->AttachMarkerEffect();
}

}  // namespace

void RegisterUIModeQueries() {
    g_uiServices.isMinimapZoomOn = [] {
        const CGameMode* game = CurrentGameMode();
        return game && game->m_isMinimapZoomOn != 0;
    };
    g_uiServices.worldAction = &ActOnWorldForInterface;
    g_uiServices.isMiniMapShown = [] {
        return CurrentGameMode() && g_gameFrameStateObject.Object().miniMapShown != 0;
    };
    g_uiServices.addCharacterMenuItem = [](int command, bool append) {
        CLoginMode* login = CurrentLoginMode();
        return login && login->AddCharacterMenuItem(command, append);
    };
}
