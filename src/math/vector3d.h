// The three-float vector and the float scalar helpers of all 3D code.
#pragma once

struct Matrix;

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
    // This = v * m, v taken as a point (the translation row is added).
    void Transform(const Vector3d& v, const Matrix& m);
    // This = a x b; either operand may be this vector.
    void Cross(const Vector3d& a, const Vector3d& b);
    static void Subtract(Vector3d& out, const Vector3d& a, const Vector3d& b);
};

inline float Dot(const Vector3d& a, const Vector3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3d Plus(const Vector3d& a, const Vector3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
