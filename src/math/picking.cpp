// Ray tests used to pick triangles and boxes in the scene.
#include "math/picking.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Solves ray hits by dot and cross products, without building a plane or a matrix. The triangle
// test prepares the edges and determinant and leaves the decision to RayTriangleHitFrom; the box
// test narrows one interval of t over three slabs.
int RayTriangleIntersect(const Ray& ray, const Vector3d& p0, const Vector3d& p1, const Vector3d& p2, float& u,
                         float& v, float& t) {
    Vector3d e1, e2, p, s;
    Vector3d::Subtract(e1, p1, p0);
    Vector3d::Subtract(e2, p2, p0);
    p.Cross(ray.direction, e2);
    Vector3d::Subtract(s, ray.origin, p0);
    return RayTriangleHitFrom(ray.direction, Dot(e1, p), s, p, e1, e2, u, v, t) ? 1 : 0;
}

int RayOrientedBoxIntersect(const Ray& ray, const OrientedBox& box) {
    float tmin = -999999, tmax = 999999;
    Vector3d r;
    Vector3d::Subtract(r, box.centre, ray.origin);
    for (int i = 0; i < 3; ++i) {
        const float f = Dot(box.a[i], ray.direction), g = Dot(box.a[i], r), e = box.e[i];
        if (std::fabs(f) > 0.00001f) {
            float t1 = (g - e) / f, t2 = (g + e) / f;
            // A negative f meets the far face first, so the pair is put in order.
            if (t1 > t2) std::swap(t1, t2);
            tmin = std::max(tmin, t1);
            tmax = std::min(tmax, t2);
            if (tmin > tmax || tmax < 0) return 0;
        } else if (-g - e > 0 || e - g < 0) {
            return 0;  // parallel to this slab and outside it
        }
    }
    // With the origin inside the box tmin is not positive, and the exit point is compared with the
    // length.
    return ray.length >= (tmin > 0 ? tmin : tmax) ? 1 : 0;
}
