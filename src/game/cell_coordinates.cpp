// Cells of the map's altitude grid and world positions, both ways, and the choice of a free cell near
// a target. The grid is centred on the world origin.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "actor/game_actor.h"
#include "game/cell_coordinates.h"
#include "game/game_mode.h"
#include "game/packed_cells.h"
#include "game/walking_and_camera_control.h"
#include "res/altitude_res.h"
#include "world/world.h"

namespace {

// The grid's shape, or an empty grid of the loader's cell size without a map.
struct GridShape {
    int32_t width = 0, height = 0, cellSize = 5;
};

GridShape ShapeOf(const CWorld* world) {
    const C3dAttr* attr = world ? world->m_attr : nullptr;
    return attr ? GridShape{attr->m_width, attr->m_height, attr->m_cellSize} : GridShape{};
}

// The neighbours tried, in order, when a cell is blocked.
constexpr int32_t kNeighbours[8][2] = {{1, 0}, {1, 1}, {1, -1}, {-1, 0}, {-1, 1}, {-1, -1}, {0, 1}, {0, -1}};

// A neighbour's coordinate, held at the int range (a cell there is off the grid anyway).
int32_t Step(int32_t cell, int32_t step) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{cell} + step, INT32_MIN, INT32_MAX));
}

}  // namespace

void CGameMode::WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) {
    const GridShape grid = ShapeOf(m_world.get());
    const auto size = static_cast<float>(grid.cellSize);
    *cellX = FloorToInt(x / size + static_cast<float>(grid.width / 2));
    *cellY = FloorToInt(z / size + static_cast<float>(grid.height / 2));
}

void WorldToCellFine(const CGameMode& mode, float x, float z, int32_t& cellX, int32_t& cellY, int32_t& subX,
                     int32_t& subY) {
    const GridShape grid = ShapeOf(mode.m_world.get());
    const auto size = static_cast<float>(grid.cellSize);
    cellX = FloorToInt(x / size + static_cast<float>(grid.width / 2));
    cellY = FloorToInt(z / size + static_cast<float>(grid.height / 2));
    const auto sixteenths = [&](float v, int32_t half, int32_t cell) {
        const double offset = half + static_cast<double>(v) / grid.cellSize - cell;
        return FloorToInt(static_cast<float>(offset * 16)) % 16;
    };
    subX = sixteenths(x, grid.width / 2, cellX);
    subY = sixteenths(z, grid.height / 2, cellY);
}

// The halves in floating point here, as the walk code has always placed its cells; on a grid of odd
// size a cell's centre is then half a cell off the span WorldToCell gives it.
void CGameMode::CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const {
    const GridShape grid = ShapeOf(m_world.get());
    const double halfCell = static_cast<float>(grid.cellSize * 8 * 0.0625);
    x = static_cast<float>(grid.cellSize * (cellX - grid.width * 0.5) + halfCell);
    z = static_cast<float>((cellY - grid.height * 0.5) * grid.cellSize + halfCell);
}

void CGameMode::CellFineToWorld(int32_t cellX, int32_t cellY, int32_t subX, int32_t subY, float& x,
                                float& z) const {
    const GridShape grid = ShapeOf(m_world.get());
    x = static_cast<float>((cellX - grid.width * 0.5) * grid.cellSize + grid.cellSize * subX * 0.0625);
    z = static_cast<float>((cellY - grid.height * 0.5) * grid.cellSize + grid.cellSize * subY * 0.0625);
}

void GetPlayerCell(CGameMode& mode, int32_t& x, int32_t& y) {
    const CGameActor* player = mode.GetPlayer();
    const Vector3d at = player ? player->m_pos : Vector3d{};
    mode.WorldToCell(at.x, at.z, &x, &y);
}

bool IsWithinCells(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t range) {
    return std::llabs(int64_t{x0} - x1) <= range && std::llabs(int64_t{y0} - y1) <= range;
}

// A mover on the target has no side to approach from: the target's own cell is the answer.
void CGameMode::FindApproachCell(float fromX, float fromZ, float targetX, float targetZ, int32_t range,
                                 int32_t& x, int32_t& y) {
    const float dx = fromX - targetX, dz = fromZ - targetZ;
    const float length = std::sqrt(dx * dx + dz * dz);
    float pointX = targetX, pointZ = targetZ;
    if (length > 0 && std::isfinite(length)) {
        const float reach = static_cast<float>(range) * 5;
        pointX += dx / length * reach;
        pointZ += dz / length * reach;
    }
    WorldToCell(pointX, pointZ, &x, &y);
    if (!IsBlockedCell(*this, x, y)) return;
    const int32_t cellX = x, cellY = y;
    for (const auto& [stepX, stepY] : kNeighbours) {
        x = Step(cellX, stepX);
        y = Step(cellY, stepY);
        if (!IsBlockedCell(*this, x, y)) return;
    }
}

// The neighbours tried are those of the cell it started from, not of the step.
void CGameMode::StepTowardCell(int32_t targetX, int32_t targetY, int32_t& x, int32_t& y) const {
    const int32_t startX = x, startY = y;
    x += (x < targetX) - (x > targetX);
    y += (y < targetY) - (y > targetY);
    if (!IsBlockedCell(*this, x, y)) return;
    for (const auto& [stepX, stepY] : kNeighbours) {
        x = Step(startX, stepX);
        y = Step(startY, stepY);
        if (!IsBlockedCell(*this, x, y)) return;
    }
}

std::string FormatLocation(CGameMode& mode) {
    std::string_view name(mode.m_mapName);
    if (name.size() > 4) name.remove_suffix(4);
    int32_t x = 0, y = 0;
    GetPlayerCell(mode, x, y);
    char text[120];
    std::snprintf(text, sizeof text, "Location: %.*s ( %d , %d )", static_cast<int>(name.size()), name.data(),
                  x, y);
    return text;
}
