// The recording player put into the stage's world in place of the one the world made.
#include "support/recording_player.h"

#include <algorithm>

#include "game/game_mode.h"
#include "world/world.h"

namespace testing_support {

RecordingPlayer& PutRecordingPlayer(CGameMode& game, int32_t cellX, int32_t cellY) {
    CWorld& world = *game.m_world;
    auto* player = new RecordingPlayer;
    std::replace(world.m_ownedObjects.begin(), world.m_ownedObjects.end(),
                 static_cast<CGameObject*>(world.m_player), static_cast<CGameObject*>(player));
    delete world.m_player;
    world.m_player = player;
    game.CellToWorld(cellX, cellY, player->m_pos.x, player->m_pos.z);
    return *player;
}

}  // namespace testing_support
