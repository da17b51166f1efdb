// The 4x3 affine matrix (row vectors, p' = p * M) with its builders and products.
#pragma once

struct Quaternion;
struct Vector3d;

// Rows m0-m2, m3-m5, m6-m8 are the linear part, m9-m11 the translation.
struct Matrix {
    float m[12];

    void MakeTranslation(float x, float y, float z);
    void MakeScale(float sx, float sy, float sz);
    void MakeXRotation(float radians);
    void MakeYRotation(float radians);
    void MakeZRotation(float radians);
    // q need not be normalised; it is used as given.
    void MakeFromQuaternion(const Quaternion& q);
    void MakeRotationAxis(const Vector3d& unitAxis, float radians);
    // Left-handed view matrix: x = up x forward.
    void MakeLookAt(const Vector3d& eye, const Vector3d& at, const Vector3d& up);

    // M = M * T: what is appended last is applied last.
    void AppendTranslation(const Vector3d& v);
    void AppendXRotation(float radians);
    // The same turn with its cosine and sine worked out once for many matrices.
    void AppendXRotation(float cosine, float sine);
    void AppendYRotation(float radians);
    void AppendZRotation(float radians);
    void AppendScale(float sx, float sy, float sz);

    bool IsIdentity() const;
};

inline constexpr Matrix IdentityMatrix = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}};

// out = a * b (a applied first); out may be a or b.
void MatrixMultiply(Matrix& out, const Matrix& a, const Matrix& b);
// Inverse of an affine matrix; out may be m. A singular matrix gives IdentityMatrix.
void MatrixInverse(Matrix& out, const Matrix& m);
