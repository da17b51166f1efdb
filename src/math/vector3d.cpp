// The three-float vector and the float scalar helpers of all 3D code.
#include "math/vector3d.h"

#include <cmath>

#include "math/matrix.h"

float FloatSqrt(float x) { return std::sqrt(x); }
float FloatSin(float radians) { return std::sin(radians); }
float FloatCos(float radians) { return std::cos(radians); }

float Vector3d::Length() const { return FloatSqrt(x * x + y * y + z * z); }

void Vector3d::Normalize() {
    const float length = Length();
    if (length == 0) return;
    const float k = 1 / length;
    x *= k;
    y *= k;
    z *= k;
}

void Vector3d::Transform(const Vector3d& v, const Matrix& m) {
    Set(v.x * m.m[0] + v.y * m.m[3] + v.z * m.m[6] + m.m[9],
        v.x * m.m[1] + v.y * m.m[4] + v.z * m.m[7] + m.m[10],
        v.x * m.m[2] + v.y * m.m[5] + v.z * m.m[8] + m.m[11]);
}

void Vector3d::Cross(const Vector3d& a, const Vector3d& b) {
    Set(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

void Vector3d::Subtract(Vector3d& out, const Vector3d& a, const Vector3d& b) {
    out.Set(a.x - b.x, a.y - b.y, a.z - b.z);
}
