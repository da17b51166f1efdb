// The ground pick: the leaves the ray crosses, then the nearest cell under them.
#include "game/ground_pick.h"

#include <algorithm>

#include "math/picking.h"
#include "res/altitude_res.h"
#include "world/grid_cell.h"
#include "world/quad_tree.h"
#include "world/quad_tree_query.h"

namespace {

constexpr float kNoHit = 999999.0f;

// The grid's cells under the leaf, clamped to the grid; first > last when none.
CellRect CellsUnder(const CQuadTreeNode& leaf, const C3dAttr& attr) {
    const auto size = static_cast<float>(attr.m_cellSize);
    const auto column = [&](float x) {
        return std::clamp(WorldToGridCell(x, size, attr.m_width / 2), 0, attr.m_width - 1);
    };
    const auto row = [&](float z) {
        return std::clamp(WorldToGridCell(z, size, attr.m_height / 2), 0, attr.m_height - 1);
    };
    return {column(leaf.m_min.x), row(leaf.m_min.z), column(leaf.m_max.x), row(leaf.m_max.z)};
}

}  // namespace

bool PickGroundCellOnRay(const C3dAttr& attr, CQuadTreeNode& root, const Ray& ray, int32_t& x, int32_t& y) {
    if (attr.m_width <= 0 || attr.m_height <= 0) return false;
    CQuadTreeRayQuery query;
    // The pointer on the screen's centre column with the camera facing along an axis casts a ray
    // parallel to the boxes' sides; with the scene's seven tenths it would meet no box off the
    // middle of the map, and the click would find no ground.
    query.m_parallelReach = kWholeSlabReach;
    query.FromRay(ray, &root);
    float nearest = kNoHit;
    for (const CQuadTreeNode* leaf : query.m_leaves) {
        const CellRect cells = CellsUnder(*leaf, attr);
        for (int32_t row = cells.firstRow; row <= cells.lastRow; ++row)
            for (int32_t column = cells.firstColumn; column <= cells.lastColumn; ++column) {
                const float distance = attr.IntersectCell(ray, column, row);
                if (distance < nearest) {
                    nearest = distance;
                    x = column;
                    y = row;
                }
            }
    }
    return nearest < kNoHit;
}
