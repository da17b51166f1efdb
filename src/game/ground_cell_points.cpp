// Where a cell lies on the ground, for effects placed on cells, and the ground's cell size.
#include "game/ground_cell_points.h"
#include "game/game_mode.h"
#include "world/ground15.h"
#include "world/world.h"

Vector3d CellPoint(const CGameMode& mode, int32_t cellX, int32_t cellY) {
    float x = 0, z = 0;
    mode.CellToWorld(cellX, cellY, x, z);
    return Vector3d{x, mode.GetGroundHeight(x, z), z};
}

float GetGroundCellSize(const CGameMode& mode) {
    // A ground's own default, for a mode without a map.
    constexpr float kGroundDefault = 10.0f;
    return mode.m_world && mode.m_world->m_ground ? mode.m_world->m_ground->m_zoom : kGroundDefault;
}
