// Which actor a packet's id names: the player for the account's own id, else the world's actor.
#include "context/client_context.h"
#include "context/player_status.h"
#include "game/game_mode.h"

CGameActor* CGameMode::LookupActor(uint32_t id) const {
    return id == g_clientContext.PlayerStatus().m_accountId ? GetPlayer() : FindActor(id);
}
