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
// 1 when the box lies on the ray within its length.
int RayOrientedBoxIntersect(const Ray& ray, const OrientedBox& box);
