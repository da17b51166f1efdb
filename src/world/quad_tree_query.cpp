// The geometry tests of the scene quadtree and its ray query.
#include "world/quad_tree_query.h"

#include <algorithm>
#include <cmath>

#include "math/picking.h"
#include "world/quad_tree.h"

namespace {

// Tests axis-aligned boxes against oriented boxes and rays, and uses the ray test to gather
// quadtree leaves. Both query entry points store origin, direction and length, then call Collect,
// which drops a whole subtree as soon as its box is missed. Leaves are appended to m_leaves
// without clearing it, so a reused query keeps its earlier results.
constexpr float kOpen = 999999.0f;

float Component(const Vector3d& v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

Vector3d Unit(int i) { return {i == 0 ? 1.0f : 0.0f, i == 1 ? 1.0f : 0.0f, i == 2 ? 1.0f : 0.0f}; }

}  // namespace

bool BoxOverlapsOrientedBox(const Vector3d& low, const Vector3d& high, const OrientedBox& box) {
    const Vector3d centre{(low.x + high.x) * 0.5f, (low.y + high.y) * 0.5f, (low.z + high.z) * 0.5f};
    const Vector3d half{(high.x - low.x) * 0.5f, (high.y - low.y) * 0.5f, (high.z - low.z) * 0.5f};
    Vector3d t;
    Vector3d::Subtract(t, box.centre, centre);
    const auto separated = [&](const Vector3d& axis) {
        const float ra = half.x * std::fabs(axis.x) + half.y * std::fabs(axis.y) + half.z * std::fabs(axis.z);
        float rb = 0;
        for (int j = 0; j < 3; ++j) rb += box.e[j] * std::fabs(Dot(box.a[j], axis));
        // Touching boxes count as overlapping. The tolerance also covers the near-zero axis that
        // two parallel edges produce below, which must not pass for a separation.
        return std::fabs(Dot(t, axis)) - (ra + rb) > 0.000001f;
    };
    for (int i = 0; i < 3; ++i) {
        // These are the six face normals of the two boxes; the nine edge cross products follow,
        // and one separating axis is enough to end the test.
        if (separated(box.a[i]) || separated(Unit(i))) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            Vector3d axis;
            axis.Cross(Unit(i), box.a[j]);
            if (separated(axis)) return false;
        }
    }
    return true;
}

bool RayHitsBox(const Vector3d& origin, const Vector3d& direction, float maxLength, const Vector3d& low,
                const Vector3d& high, float parallelReach) {
    float tNear = -kOpen, tFar = kOpen;
    for (int i = 0; i < 3; ++i) {
        const float lo = Component(low, i), hi = Component(high, i);
        // e is the slab's half width and g its centre relative to the origin. For a slab from 10
        // to 20, origin 0 and direction 1, e = 5 and g = 15, giving distances 10 and 20.
        const float e = (hi - lo) * 0.5f, g = (lo + hi) * 0.5f - Component(origin, i);
        const float v = Component(direction, i);
        if (std::fabs(v) > 0.00001f) {
            const float t1 = (g - e) / v, t2 = (g + e) / v;
            // A negative direction swaps the two distances, hence the inner min and max.
            tNear = std::max(tNear, std::min(t1, t2));
            tFar = std::min(tFar, std::max(t1, t2));
            if (tFar < tNear || tFar < 0) return false;
        } else if (g < -parallelReach * e || g > parallelReach * e) {
            return false;
        }
    }
    // Distances are multiples of the direction vector, so maxLength is a world length only for a
    // unit direction. When the ray starts inside the box, the exit distance is compared instead.
    return !(maxLength < (tNear > 0 ? tNear : tFar));
}

bool RayHitsBox(const CQuadTreeRayQuery& query, const CQuadTreeNode& node) {
    return RayHitsBox(query.m_origin, query.m_direction, query.m_maxLength, node.m_min, node.m_max,
                      query.m_parallelReach);
}

void CQuadTreeRayQuery::FromRay(const Ray& ray, CQuadTreeNode* start) {
    m_origin = ray.origin;
    m_direction = ray.direction;
    m_maxLength = kOpen;
    Collect(start, 0);
}

void CQuadTreeRayQuery::FromRecord(const float record[7], CQuadTreeNode* start) {
    m_origin.Set(record[0], record[1], record[2]);
    m_direction.Set(record[3], record[4], record[5]);
    m_maxLength = record[6];
    Collect(start, 0);
}

void CQuadTreeRayQuery::Collect(CQuadTreeNode* node, int depth) {
    if (!node) return;
    // A node without a first child counts as a leaf at any depth, so an unbuilt tree returns the
    // start node.
    if (depth >= CQuadTreeNode::kMaxDepth || !node->GetChild(0)) {
        m_leaves.push_back(node);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        CQuadTreeNode* child = node->GetChild(i);
        if (child && RayHitsBox(*this, *child)) Collect(child, depth + 1);
    }
}
