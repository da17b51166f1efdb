// The three-float vector and the float scalar helpers of all 3D code.
#include "math/vector3d.h"

#include <cmath>

// Wraps the float math calls and builds the vector operations on them; Normalize takes its divisor
// from Length.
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

void Vector3d::Cross(const Vector3d& a, const Vector3d& b) {
    // The three arguments are computed before Set writes a component, which is what lets an
    // operand be this vector.
    Set(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

void Vector3d::Subtract(Vector3d& out, const Vector3d& a, const Vector3d& b) {
    out.Set(a.x - b.x, a.y - b.y, a.z - b.z);
}
