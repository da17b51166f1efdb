// The grid cell of a world coordinate, shared by the ground and the scene quadtree.
#pragma once
#include <cmath>
#include <cstdint>

// floor(v / cellSize) + half, or -1 (outside every grid) when that is no int32, as for a
// non-finite coordinate.
inline int32_t WorldToGridCell(float v, float cellSize, int32_t half) {
    const double cell = std::floor(double{v} / double{cellSize}) + half;
    return cell >= 0 && cell <= 2147483647.0 ? static_cast<int32_t>(cell) : -1;
}
