// The one list of what start-up installs: the client context's owners and skill-effect hooks, the
// window framework's ports and the data sources of the game data.
#include "main/client_ports.h"

#include <string>

#include "app/ui_services_binding.h"
#include "data/member_names.h"
#include "game/actor_names_and_balloons.h"
#include "game/game_mode.h"
#include "main/client_context_owners.h"
#include "main/ui_mode_queries.h"

namespace {

// A crafted item names its maker by the game mode's member names, which ask the server once for a
// name they do not know yet.
std::string GameMemberName(uint32_t characterId) {
    CGameMode* game = CurrentGameMode();
    return game ? GetMemberName(*game, characterId) : std::string();
}

void InstallDataSources() { SetMemberNameSource(&GameMemberName); }

}  // namespace

void InstallClientPorts() {
    RegisterClientContextOwners();
    RegisterUIServices();
    RegisterUIModeQueries();
    InstallDataSources();
}
