// Ray tests used to pick triangles and boxes in the scene.
#pragma once

#include "math/vector3d.h"

struct Ray {
    Vector3d origin;
    Vector3d direction;  // need not be of unit length; t and length are in its units
    float length = 0;    // read only by the box test
};

// Half extent e[i] belongs to the unit axis a[i].
struct OrientedBox {
    float e[3] = {0, 0, 0};
    Vector3d centre;
    Vector3d a[3];
};

// 1 when the ray's line meets the triangle (either face, also behind the origin): u weights p1, v weights p2,
// and the hit is origin + t * direction. 0 otherwise, the outputs then meaningless.
int RayTriangleIntersect(const Ray& ray, const Vector3d& p0, const Vector3d& p1, const Vector3d& p2, float& u,
                         float& v, float& t);
// RayTriangleIntersect's second half, once p = direction x e2 and det = e1 . p are known, with
// s = origin - p0: the ground walk finds p and det of its cells more cheaply and ends here too.
inline bool RayTriangleHitFrom(const Vector3d& direction, float det, const Vector3d& s, const Vector3d& p,
                               const Vector3d& e1, const Vector3d& e2, float& u, float& v, float& t) {
    if (det > -0.00001f && det < 0.00001f) return false;  // the ray runs in the triangle's plane
    u = Dot(s, p) / det;
    if (u < 0 || u > 1) return false;
    const Vector3d q{s.y * e1.z - s.z * e1.y, s.z * e1.x - s.x * e1.z, s.x * e1.y - s.y * e1.x};
    v = Dot(direction, q) / det;
    if (v < 0 || u + v > 1) return false;
    t = Dot(e2, q) / det;
    return true;
}
// 1 when the box lies on the ray within its length.
int RayOrientedBoxIntersect(const Ray& ray, const OrientedBox& box);
