// The operations that the grid path search and its users share: the cost estimate, the open-list
// ordering, cell-to-path-coordinate conversion and the accessors of the grid.
#pragma once
#include <cstdint>

#include "res/altitude_res.h"
#include "world/path_finder.h"

// A path coordinate is in cells, the whole number n being the centre of cell n; offset counts
// sixteenths of a cell from its low edge. Cells at or below 0 drop the cell and the half cell, so
// cell 0 with offset 0 is 0.0, not -0.5.
inline void CellToPathCoord(float& result, int32_t cell, int32_t offset) {
    const double sub = offset * 0.0625;
    result = static_cast<float>(cell > 0 ? (cell - 0.5) + sub : sub);
}

// Ties answer false, so the heap keeps whatever order it had among equals.
inline bool PathNodeGreater::operator()(const PathNode* a, const PathNode* b) const { return a->f > b->f; }

inline int32_t CGridPathFinder::EstimateCost(int32_t column, int32_t row) const {
    const int32_t dx = column - m_goalColumn, dy = row - m_goalRow;
    return ((dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy)) * 10;
}

inline void CGridPathFinder::SetAttr(C3dAttr* attr) { m_attr = attr; }
inline int32_t CGridPathFinder::GetGridWidth() const { return m_attr->m_width; }
inline int32_t CGridPathFinder::GetGridHeight() const { return m_attr->m_height; }
