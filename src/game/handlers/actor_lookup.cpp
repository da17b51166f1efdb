// Which actor a packet's id names: the player for the account's own id, else the world's actor.
#include "game/handlers/actor_lookup.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"

CGameActor* LookupActor(const HandlerContext& ctx, uint32_t id) {
    return id == ctx.client.PlayerStatus().m_accountId ? ctx.mode.GetPlayer() : ctx.mode.FindActor(id);
}
