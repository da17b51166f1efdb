// The 4x3 affine matrix (row vectors, p' = p * M) with its builders and products.
#pragma once
#include <bit>
#include <cstdint>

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
    void AppendYRotation(float cosine, float sine);
    void AppendZRotation(float radians);
    void AppendScale(float sx, float sy, float sz);

    bool IsIdentity() const;
};

// A turn's cosine and sine, as the Append rotations work them out, for a turn that many matrices
// take.
struct TurnCosSin {
    float cosine = 1, sine = 0;
};
TurnCosSin TurnOf(float radians);

// The turn of the last angle asked for, worked out again only when the angle changes (compared bit
// for bit, so -0 keeps its own sine): for a turn that many matrices in a row share.
class TurnMemo {
public:
    const TurnCosSin& Of(float radians) {
        const uint32_t bits = std::bit_cast<uint32_t>(radians);
        if (bits != m_bits) {
            m_bits = bits;
            m_turn = TurnOf(radians);
        }
        return m_turn;
    }

private:
    // The turn of +0, whose cosine and sine are exact.
    uint32_t m_bits = 0;
    TurnCosSin m_turn;
};

inline constexpr Matrix IdentityMatrix = {{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}};

// out = a * b (a applied first); out may be a or b.
void MatrixMultiply(Matrix& out, const Matrix& a, const Matrix& b);
// Inverse of an affine matrix; out may be m. A singular matrix gives IdentityMatrix.
void MatrixInverse(Matrix& out, const Matrix& m);
