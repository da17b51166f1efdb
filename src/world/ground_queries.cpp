// C3dGround15: its tables, and the height, colour, cell and pick queries with their
// neutral answers.
#include <algorithm>

#include "math/picking.h"
#include "world/grid_cell.h"
#include "world/ground15.h"

namespace {

// Owns the set-up and clearing of the ground's tables and answers lookups on them. Create clears
// the old state before sizing the tables, which are stored row by row. GetCell is the bounds check
// behind the height, corner and pick queries, and a miss ends in zero heights, false or no mark.
// Half-cell coordinates run at twice the cell resolution and are halved to find a cell, while
// world positions are taken relative to the middle of the grid.
constexpr float kOpenLow = 999999.0f, kOpenHigh = -999999.0f;

// Widens a range the caller has already opened. A cell without a top leaves it as it was, so a
// range over nothing but such cells keeps lowest above highest.
void TopRange(const GroundCell& cell, float& lowest, float& highest) {
    if (!cell.top) return;
    for (const GroundVertex& v : cell.top->v) {
        lowest = std::min(lowest, v.y);
        highest = std::max(highest, v.y);
    }
}

}  // namespace

C3dGround15::~C3dGround15() { Reset(); }

// Negative sizes become 0 and give empty tables, for which the queries return their neutral
// answers.
void C3dGround15::Create(int32_t width, int32_t height) {
    Reset();
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    const size_t cells = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    m_cells.resize(cells);
    m_cellColours.assign(cells, {255, 255, 255});
    // Two entries per cell along both axes, hence four per cell.
    m_halfCellLight.assign(4 * cells, Vector3d{1, 1, 1});
    m_waterCounter = 0;
    m_wavePhase = 0;
}

void C3dGround15::Reset() {
    // The textures must be released while the surface records still exist; after the clear nothing
    // here could reach them.
    for (GroundSurface& s : m_surfaces) ReleaseSurfaceTexture(s);
    m_surfaces.clear();
    m_halfCellLight.clear();
    m_cells.clear();
    m_cellColours.clear();
}

bool C3dGround15::InGrid(int32_t column, int32_t row) const {
    // Reset leaves m_width and m_height standing, so the bounds alone would admit indices into a
    // cleared table; the empty test stops that.
    return column >= 0 && column < m_width && row >= 0 && row < m_height && !m_cells.empty();
}

const GroundCell* C3dGround15::GetCell(int32_t column, int32_t row) const {
    return InGrid(column, row) ? &m_cells[static_cast<size_t>(column) + static_cast<size_t>(row) * m_width]
                               : nullptr;
}

// Callers can meet two different misses: outside the grid both values are 0, while a cell without
// a top returns the open range 999999 and -999999.
void C3dGround15::GetCellHeightRange(int32_t column, int32_t row, float& lowest, float& highest) const {
    const GroundCell* cell = GetCell(column, row);
    if (!cell) {
        lowest = highest = 0;
        return;
    }
    lowest = kOpenLow;
    highest = kOpenHigh;
    TopRange(*cell, lowest, highest);
}

void C3dGround15::GetRectHeightRange(int32_t left, int32_t top, int32_t right, int32_t bottom, float& lowest,
                                     float& highest) const {
    // The far edges are inclusive, so right and bottom must themselves be cells of the grid. A
    // rectangle one column or one row wide counts as empty and gives 0.
    if (!InGrid(left, top) || !InGrid(right, bottom) || left >= right || top >= bottom) {
        lowest = highest = 0;
        return;
    }
    lowest = kOpenLow;
    highest = kOpenHigh;
    for (int32_t j = top; j <= bottom; ++j)
        for (int32_t i = left; i <= right; ++i) TopRange(*GetCell(i, j), lowest, highest);
}

// Marks the quads of a cell that the ray hits nearer than limit. Marks are set here but not
// cleared, so an earlier mark outlasts a miss.
void C3dGround15::PickRay(const Ray& ray, int32_t column, int32_t row, float limit) {
    const GroundCell* cell = GetCell(column, row);
    if (!cell) return;
    for (GroundSurface* s : {cell->top, cell->front, cell->right}) {
        if (!s) continue;
        Vector3d p[4];
        for (int k = 0; k < 4; ++k) p[k].Set(s->v[k].x, s->v[k].y, s->v[k].z);
        float u, v, t;
        if (RayTriangleIntersect(ray, p[0], p[1], p[2], u, v, t) && t < limit) s->seeThrough = 1;
        if (!s->seeThrough && RayTriangleIntersect(ray, p[1], p[3], p[2], u, v, t) && t < limit)
            s->seeThrough = 1;
    }
}

// Attribute cells are tested before halving, so that -1 is not taken for column 0.
int32_t C3dGround15::GetHalfCellValue(int32_t a, int32_t b, float& red, float& green, float& blue) const {
    const bool inside = a >= 0 && a < 2 * m_width && b >= 0 && b < 2 * m_height && !m_halfCellLight.empty();
    const Vector3d light =
        inside ? m_halfCellLight[static_cast<size_t>(a) + static_cast<size_t>(b) * 2 * m_width]
               : Vector3d{1, 1, 1};
    red = light.x;
    green = light.y;
    blue = light.z;
    // The result is 1 outside the grid too, where the light is white, so it does not tell a hit
    // from a miss.
    return 1;
}

bool C3dGround15::GetCellHeights(Vector3d corners[4], int32_t a, int32_t b) const {
    const GroundCell* cell = a >= 0 && b >= 0 ? GetCell(a / 2, b / 2) : nullptr;
    if (!cell || !cell->top) return false;
    for (int k = 0; k < 4; ++k) corners[k].Set(cell->top->v[k].x, cell->top->v[k].y, cell->top->v[k].z);
    // The corners are filled before the base class receives them. On the false return above they
    // are left untouched.
    C3dGround::GetCellHeights(corners, a, b);
    return true;
}

void C3dGround15::WorldToCell(float x, float z, int32_t& column, int32_t& row) const {
    // The halving is in whole cells: a width of 5 passes 2.
    column = WorldToGridCell(x, m_zoom, m_width / 2);
    row = WorldToGridCell(z, m_zoom, m_height / 2);
}

// The grid borrows m_cellColours, so it must not be used after Create or Reset. An empty table
// gives a default grid.
CellColourGrid C3dGround15::CellColours() const {
    CellColourGrid grid;
    if (m_cellColours.empty()) return grid;
    grid.colours = m_cellColours.data();
    grid.cellSize = m_zoom;
    grid.halfWidth = m_width / 2, grid.halfHeight = m_height / 2;
    grid.width = m_width, grid.height = m_height;
    grid.stride = static_cast<size_t>(m_width);
    return grid;
}

void C3dGround15::GetCellColour(float x, float, float z, int32_t& red, int32_t& green, int32_t& blue) const {
    const uint8_t* colour = CellColours().At(x, z);
    red = colour[0];
    green = colour[1];
    blue = colour[2];
}
