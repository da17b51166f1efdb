// Which actor a packet's id names: the player for the account's own id, else the world's actor.
#include "game/handlers/actor_lookup.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "game/game_mode.h"

CGameActor* LookupActor(const CGameMode& mode, uint32_t id) {
    return id == g_clientContext.PlayerStatus().m_accountId ? mode.GetPlayer() : mode.FindActor(id);
}
