// The three-float vector and the float scalar helpers of all 3D code.
#pragma once

#include "math/matrix.h"

float FloatSqrt(float x);
float FloatSin(float radians);
float FloatCos(float radians);

struct Vector3d {
    float x = 0, y = 0, z = 0;

    void Set(float nx, float ny, float nz) {
        x = nx;
        y = ny;
        z = nz;
    }
    void Add(const Vector3d& v) {
        x += v.x;
        y += v.y;
        z += v.z;
    }
    float Length() const;
    // A zero vector is left as it is rather than turned into NaNs.
    void Normalize();
    // This = v * m, v taken as a point (the translation row is added). Inline: the effects
    // transform every corner they draw.
    void Transform(const Vector3d& v, const Matrix& m) {
        Set(v.x * m.m[0] + v.y * m.m[3] + v.z * m.m[6] + m.m[9],
            v.x * m.m[1] + v.y * m.m[4] + v.z * m.m[7] + m.m[10],
            v.x * m.m[2] + v.y * m.m[5] + v.z * m.m[8] + m.m[11]);
    }
    // This = a x b; either operand may be this vector.
    void Cross(const Vector3d& a, const Vector3d& b);
    static void Subtract(Vector3d& out, const Vector3d& a, const Vector3d& b);
};

inline float Dot(const Vector3d& a, const Vector3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3d Plus(const Vector3d& a, const Vector3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
