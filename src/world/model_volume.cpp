// C3dModelInstance collision boxes: inside tests, pushing a point out and the top height under it.
#include <cmath>
#include <utility>

#include "world/model_instance.h"

namespace {

// clang-format off
constexpr int kBoxTriangles[12][3] = {
    {0, 1, 2}, {2, 3, 0}, {5, 4, 7}, {7, 6, 5}, {1, 5, 6}, {6, 2, 1},
    {4, 0, 3}, {3, 7, 4}, {4, 5, 1}, {1, 0, 4}, {3, 2, 6}, {6, 7, 3},
};
// clang-format on

bool Contains(const ModelVolumeBox& box, const Vector3d& p) {
    // p is in the box's own space, centred on the origin; a point exactly on a face counts as
    // inside.
    return std::fabs(p.x) <= box.halfSize.x && std::fabs(p.y) <= box.halfSize.y &&
           std::fabs(p.z) <= box.halfSize.z;
}

// The height of the plane through a, b and c at (x, z), or NaN for an upright triangle.
float PlaneHeight(const Vector3d& a, const Vector3d& b, const Vector3d& c, float x, float z) {
    Vector3d ab, ac, n;
    Vector3d::Subtract(ab, b, a);
    Vector3d::Subtract(ac, c, a);
    n.Cross(ab, ac);
    if (n.y == 0) return NAN;
    return a.y - (n.x * (x - a.x) + n.z * (z - a.z)) / n.y;
}

}  // namespace

float Interpolate(float a, float b, float c, float d, float e) {
    const float f = (c - a) / (b - a);
    return (1 - f) * d + f * e;
}

// The line runs from (a, b) to (c, d): for (0,0) to (10,0) the point (3,-2) gives 20, so true. A
// point on the line gives false.
bool IsPositiveSide(float a, float b, float c, float d, float e, float f) {
    return (e - a) * (d - b) - (c - a) * (f - b) > 0;
}

// Where boxes overlap, the first in list order wins. local is meaningful only when a box is
// returned, since each miss overwrites it.
ModelVolumeBox* C3dModelInstance::FindBox(const Vector3d& point, Vector3d& local) {
    if (m_dirty) UpdateMatrix();
    Vector3d p;
    p.Transform(point, m_inverseWorld);
    for (auto& box : m_volumeBoxes) {
        local.Transform(p, box->inverseLocal);
        if (Contains(*box, local)) return box.get();
    }
    return nullptr;
}

bool C3dModelInstance::IsInside(const Vector3d& point) {
    Vector3d local;
    return FindBox(point, local) != nullptr;
}

void C3dModelInstance::PushOut(Vector3d& point) {
    Vector3d p;
    const ModelVolumeBox* box = FindBox(point, p);
    if (!box) return;
    const Vector3d& h = box->halfSize;
    // Up is negative y, so a topOnly box lifts the point 0.5 beyond its -h.y face. Otherwise the
    // axis of smaller truncated depth moves, and a tie goes to z: depths 1.3 in x and 1.8 in z
    // both become 1, so z moves.
    if (box->topOnly) {
        p.y = -h.y - 0.5f;
    } else if (std::trunc(std::fabs(h.x) - std::fabs(p.x)) < std::trunc(std::fabs(h.z) - std::fabs(p.z))) {
        p.x = std::copysign(h.x + 0.5f, p.x);
    } else {
        p.z = std::copysign(h.z + 0.5f, p.z);
    }
    Matrix toWorld;
    MatrixMultiply(toWorld, box->local, m_world);
    Vector3d out;
    out.Transform(p, toWorld);
    if (box->topOnly) out.Set(point.x, out.y, point.z);
    point = out;
}

void C3dModelInstance::GetTopHeight(const Vector3d& point, float& height) {
    if (m_dirty) UpdateMatrix();
    const bool mirrored = IsMirrored();
    for (const auto& box : m_volumeBoxes) {
        for (const auto& t : kBoxTriangles) {
            const Vector3d& a = box->corners[t[0]];
            const Vector3d* b = &box->corners[t[1]];
            const Vector3d* c = &box->corners[t[2]];
            // Mirroring reverses the winding seen along y; the swap restores it, so the side tests
            // accept the same faces.
            if (mirrored) std::swap(b, c);
            const bool inside = IsPositiveSide(a.x, a.z, b->x, b->z, point.x, point.z) &&
                                IsPositiveSide(b->x, b->z, c->x, c->z, point.x, point.z) &&
                                IsPositiveSide(c->x, c->z, a.x, a.z, point.x, point.z);
            if (!inside) continue;
            const float f = PlaneHeight(a, *b, *c, point.x, point.z);
            // The least y wins, so height must come in as an upper limit, and it keeps its value
            // when nothing matches. With point.y at 5, a surface at 4.5 qualifies and one at 3.9
            // does not.
            if (f > point.y - 1 && f < height) height = f;
        }
    }
}
