// The ground cell a ray meets first, found by walking the altitude grid's cells along the ray.
#pragma once
#include <cstdint>

class C3dAttr;
struct Ray;

// Tests only the cells the ray crosses ahead of its origin, nearest first, within the grid and the
// grid's height bounds; false when it meets no cell.
bool PickGroundCellOnRay(const C3dAttr& attr, const Ray& ray, int32_t& x, int32_t& y);
