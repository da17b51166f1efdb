// CFrustumCull: the six planes of the view volume in world space, box tests and the visible leaves.
#include <cmath>

#include "math/picking.h"
#include "world/quad_tree.h"
#include "world/view.h"

namespace {

// Six planes are carried from view space into world space, and the quadtree is walked from the
// root's children down, sorting the reached leaves into a wholly visible and a partly visible
// list. Setup fills the planes first because every later test reads them. Collect then descends,
// and the box tests share one routine that differs only in how a box's reach along a plane normal
// is measured. A point is inside a plane when normal · point + distance is positive.
constexpr float kFrustumNear = 10, kFrustumFar = 1500;

}  // namespace

void CFrustumCull::Setup(float slopeX, float slopeY, const Matrix& view, CQuadTreeNode* root) {
    // clang-format off
    const float viewPlanes[6][4] = {
        {-slopeX, 0, 1, 0}, {slopeX, 0, 1, 0}, {0, -slopeY, 1, 0}, {0, slopeY, 1, 0},
        {0, 0, 1, -kFrustumNear}, {0, 0, -1, kFrustumFar},
    };
    // clang-format on
    const float* m = view.m;
    // A view-space plane becomes a world one by multiplying its normal with the matrix rows; the
    // translation in m[9] to m[11] goes into the distance. The normals are not brought to length
    // 1, which the tests allow because radius and distance scale alike.
    for (int p = 0; p < 6; ++p) {
        const float* n = viewPlanes[p];
        for (int row = 0; row < 3; ++row)
            m_planes[p][row] = m[3 * row] * n[0] + m[3 * row + 1] * n[1] + m[3 * row + 2] * n[2];
        m_planes[p][3] = m[9] * n[0] + m[10] * n[1] + m[11] * n[2] + n[3];
        m_normals[p] = {m_planes[p][0], m_planes[p][1], m_planes[p][2]};
    }
    // The planes are ready by now, so a call without a tree still serves the box tests.
    if (!root) return;
    for (int i = 0; i < 4; ++i) {
        CQuadTreeNode* child = root->GetChild(i);
        if (!child) continue;
        const Side side = ClassifyBox(*child);
        if (side != kOutside) Collect(child, 1, side == kWholly);
    }
}

// Expects a node already found visible. Below a partly visible node each child is tested again,
// while below a wholly visible one the tests are skipped, since children lie within their parent.
// A node whose child 0 is null counts as a leaf; otherwise all four children must exist, as they
// are used without a check.
void CFrustumCull::Collect(CQuadTreeNode* node, int depth, bool wholly) {
    if (depth >= CQuadTreeNode::kMaxDepth || !node->GetChild(0)) {
        (wholly ? m_whollyVisible : m_partlyVisible).push_back(node);
        return;
    }
    for (int i = 0; i < 4; ++i) {
        CQuadTreeNode* child = node->GetChild(i);
        if (wholly) {
            Collect(child, depth + 1, true);
            continue;
        }
        const Side side = ClassifyBox(*child);
        if (side != kOutside) Collect(child, depth + 1, side == kWholly);
    }
}

// Compares the centre's signed distance s with the box's reach r at each plane. With an identity
// view and a reach of 5, the near plane at 10 gives s = -5 for a centre at z = 5 (outside, as
// touching counts as out), s = 2 at z = 12 (partly) and s = 6 at z = 16 (inside this plane).
template <typename Radius>
CFrustumCull::Side CFrustumCull::Classify(const Vector3d& centre, Radius radius) const {
    bool partly = false;
    for (int p = 0; p < 6; ++p) {
        const float r = radius(m_normals[p]);
        const float s = Dot(m_normals[p], centre) + m_planes[p][3];
        if (s > r) continue;
        if (s <= -r) return kOutside;
        // No early return here, because a later plane may still reject the box. A box beyond a
        // corner of the volume that no single plane rejects ends as partly visible, so the test
        // errs towards drawing.
        partly = true;
    }
    return partly ? kPartly : kWholly;
}

// The reach of an axis-aligned box along n is the sum of its half extents weighted by the absolute
// parts of n.
CFrustumCull::Side CFrustumCull::ClassifyBox(const CQuadTreeNode& node) const {
    const Vector3d& h = node.m_halfExtent;
    return Classify(node.m_centre, [&](const Vector3d& n) {
        return std::fabs(n.x * h.x) + std::fabs(n.y * h.y) + std::fabs(n.z * h.z);
    });
}

// The same sum for a turned box, with n first projected on each of the box's own axes.
CFrustumCull::Side CFrustumCull::ClassifyOrientedBox(const OrientedBox& box) const {
    return Classify(box.centre, [&](const Vector3d& n) {
        return std::fabs(Dot(n, box.a[1]) * box.e[1]) + std::fabs(Dot(n, box.a[0]) * box.e[0]) +
               std::fabs(Dot(n, box.a[2]) * box.e[2]);
    });
}
