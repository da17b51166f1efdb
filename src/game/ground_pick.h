// The ground cell a ray meets first, found through the scene quadtree's leaves along the ray.
#pragma once
#include <cstdint>

class C3dAttr;
class CQuadTreeNode;
struct Ray;

// Searches only the cells under the leaves the ray crosses; false when it meets no cell.
bool PickGroundCellOnRay(const C3dAttr& attr, CQuadTreeNode& root, const Ray& ray, int32_t& x, int32_t& y);
