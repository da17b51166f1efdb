// Where a cell lies on the ground, for effects placed on cells, and the ground's cell size.
#include "game/game_mode.h"
#include "world/ground15.h"
#include "world/world.h"

Vector3d CGameMode::CellPoint(int32_t cellX, int32_t cellY) const {
    float x = 0, z = 0;
    CellToWorld(cellX, cellY, x, z);
    return Vector3d{x, GetGroundHeight(x, z), z};
}

float CGameMode::GetGroundCellSize() const {
    // A ground's own default, for a mode without a map.
    constexpr float kGroundDefault = 10.0f;
    return m_world && m_world->m_ground ? m_world->m_ground->m_zoom : kGroundDefault;
}
