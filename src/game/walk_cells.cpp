// The walk's cell tests: closed and occupied cells, reachability by the path finder, and the free
// cell on the line from a clicked cell back to the player.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "actor/player.h"
#include "game/cell_coordinates.h"
#include "game/game_mode.h"
#include "game/mode_state_tables.h"
#include "game/walking_and_camera_control.h"
#include "res/altitude_res.h"
#include "world/path_finder.h"
#include "world/world.h"
#include "world/world_static_objects.h"

namespace {

constexpr int32_t kWalkSpeed = 150;
// Around each cell on the line, in the order they are tried.
constexpr int32_t kProbeOffsets[9][2] = {{0, 0},  {1, 0},   {1, 1}, {1, -1}, {-1, 0},
                                         {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};

}  // namespace

int32_t GetCellType(const CGameMode& mode, int32_t x, int32_t y) {
    const C3dAttr* attr = mode.m_world ? mode.m_world->m_attr : nullptr;
    const CAttrCell* cell = attr && x >= 0 ? attr->GetCell(x, y) : nullptr;
    return cell ? cell->type : 1;
}

bool IsBlockedCell(const CGameMode& mode, int32_t x, int32_t y) {
    const C3dAttr* attr = mode.m_world ? mode.m_world->m_attr : nullptr;
    if (!attr || x < 0 || x >= attr->m_width || y < 0 || y >= attr->m_height) return true;
    // Inside the grid, checked just above: the cell is read in place, as the walk probes many.
    const size_t cell = static_cast<size_t>(y) * static_cast<size_t>(attr->m_width) + static_cast<size_t>(x);
    return !attr->m_cells[cell].IsPassable();
}

bool IsReachable(CGameMode& mode, int32_t x, int32_t y, int32_t subX, int32_t subY, int32_t destX,
                 int32_t destY) {
    CPathInfo path;
    return g_pathFinderObject.Object().FindPath(mode.m_clock(), x, y, subX, subY, destX, destY, kWalkSpeed,
                                                path);
}

bool CGameMode::CanWalkTo(int32_t x, int32_t y) {
    const CPlayer* player = m_world ? m_world->m_player : nullptr;
    if (!player || IsBlockedCell(*this, x, y)) return false;
    if (x == player->m_moveReqCellX && y == player->m_moveReqCellY) return false;
    int32_t px = 0, py = 0, subX = 0, subY = 0;
    WorldToCellFine(*this, player->m_pos.x, player->m_pos.z, px, py, subX, subY);
    return IsReachable(*this, px, py, subX, subY, x, y) &&
           !IsCellOccupied(*this, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
}

// With no difference along the major axis (the player's own cell) only the clicked cell itself is
// probed: the step along the line would divide by zero.
bool CGameMode::FindWalkableOnLine(int32_t& x, int32_t& y) {
    const CPlayer* player = m_world ? m_world->m_player : nullptr;
    if (!player) return false;
    int32_t px = 0, py = 0, subX = 0, subY = 0;
    WorldToCellFine(*this, player->m_pos.x, player->m_pos.z, px, py, subX, subY);
    const int32_t dx = px - x, dy = py - y;
    const bool alongY = std::abs(dx) < std::abs(dy);
    const int32_t major = alongY ? dy : dx, minor = alongY ? dx : dy;
    const int32_t steps = std::abs(major);
    const size_t probes = steps ? std::size(kProbeOffsets) : 1;
    for (int32_t k = 0; k < std::max(steps, 1); ++k) {
        const int32_t along = major < 0 ? -k : k;
        const int32_t across = steps ? static_cast<int32_t>(static_cast<int64_t>(k) * minor / steps) : 0;
        const int32_t lineX = x + (alongY ? across : along), lineY = y + (alongY ? along : across);
        for (size_t i = 0; i < probes; ++i) {
            const int32_t cx = lineX + kProbeOffsets[i][0], cy = lineY + kProbeOffsets[i][1];
            if (IsBlockedCell(*this, cx, cy) ||
                IsCellOccupied(*this, static_cast<uint32_t>(cx), static_cast<uint32_t>(cy)))
                continue;
            if (!IsReachable(*this, px, py, subX, subY, cx, cy)) return false;
            x = cx;
            y = cy;
            return true;
        }
    }
    return false;
}
