// The 4x3 affine matrix (row vectors, p' = p * M) with its builders and products.
#include "math/matrix.h"

#include <cmath>

#include "math/quaternion.h"
#include "math/vector3d.h"

// Fills and combines 12-float transforms whose implied fourth column is 0, 0, 0, 1. The Make
// methods overwrite the whole matrix, while the Append methods multiply onto what it already
// holds, so a chain starts with a Make and adds Appends in the order they should act on a point.
// MatrixMultiply and MatrixInverse handle the general case and build their result aside before
// writing it out.
void Matrix::MakeTranslation(float x, float y, float z) {
    *this = IdentityMatrix;
    m[9] = x;
    m[10] = y;
    m[11] = z;
}

void Matrix::MakeScale(float sx, float sy, float sz) {
    *this = IdentityMatrix;
    m[0] = sx;
    m[4] = sy;
    m[8] = sz;
}

void Matrix::MakeXRotation(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    *this = IdentityMatrix;
    // With row vectors this gives y' = y * c - z * s and z' = y * s + z * c, so a quarter turn
    // takes +y to +z. AppendXRotation must keep the same signs.
    m[4] = c;
    m[5] = s;
    m[7] = -s;
    m[8] = c;
}

void Matrix::MakeYRotation(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    *this = IdentityMatrix;
    m[0] = c;
    // The sine signs sit the other way round than in the X and Z turns: a quarter turn takes +z to
    // +x and +x to -z.
    m[2] = -s;
    m[6] = s;
    m[8] = c;
}

void Matrix::MakeZRotation(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    *this = IdentityMatrix;
    m[0] = c;
    m[1] = s;
    m[3] = -s;
    m[4] = c;
}

void Matrix::MakeFromQuaternion(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    *this = {{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y),  //
              2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x),  //
              2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y),  //
              0, 0, 0}};
}

void Matrix::MakeRotationAxis(const Vector3d& unitAxis, float radians) {
    Quaternion q;
    // SetRotation halves the angle and scales the axis by the sine, so an axis that is not of unit
    // length would yield a matrix that is no pure rotation.
    q.SetRotation(unitAxis.x, unitAxis.y, unitAxis.z, radians);
    MakeFromQuaternion(q);
}

void Matrix::MakeLookAt(const Vector3d& eye, const Vector3d& at, const Vector3d& up) {
    Vector3d x, y, z;
    // The view axes become the columns, and the last row moves eye to the origin. up must not be
    // parallel to at - eye: the cross product would be zero, Normalize would leave it so, and the
    // x and y columns would collapse.
    Vector3d::Subtract(z, at, eye);
    z.Normalize();
    x.Cross(up, z);
    x.Normalize();
    y.Cross(z, x);
    y.Normalize();
    *this = {{x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z, -Dot(x, eye), -Dot(y, eye), -Dot(z, eye)}};
}

// Each append gives what the product with the built matrix gives (its zero terms add nothing)
// without the full product: effects append several to every particle of every frame.
void Matrix::AppendTranslation(const Vector3d& v) {
    m[9] += v.x;
    m[10] += v.y;
    m[11] += v.z;
}

TurnCosSin TurnOf(float radians) { return {std::cos(radians), std::sin(radians)}; }

void Matrix::AppendXRotation(float radians) {
    const TurnCosSin turn = TurnOf(radians);
    AppendXRotation(turn.cosine, turn.sine);
}

void Matrix::AppendXRotation(float cosine, float sine) {
    // Row 3 is the translation, so it turns too: the rotation is about the origin of the target
    // space, not about the matrix's own position.
    for (int row = 0; row < 4; ++row) {
        float* r = &m[row * 3];
        // Both old values are read first, because the second assignment still needs the y that the
        // first one overwrites.
        const float y = r[1], z = r[2];
        r[1] = y * cosine - z * sine;
        r[2] = y * sine + z * cosine;
    }
}

void Matrix::AppendYRotation(float radians) {
    const TurnCosSin turn = TurnOf(radians);
    AppendYRotation(turn.cosine, turn.sine);
}

void Matrix::AppendYRotation(float c, float s) {
    for (int row = 0; row < 4; ++row) {
        float* r = &m[row * 3];
        const float x = r[0], z = r[2];
        r[0] = x * c + z * s;
        r[2] = z * c - x * s;
    }
}

void Matrix::AppendZRotation(float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    for (int row = 0; row < 4; ++row) {
        float* r = &m[row * 3];
        const float x = r[0], y = r[1];
        r[0] = x * c - y * s;
        r[1] = x * s + y * c;
    }
}

void Matrix::AppendScale(float sx, float sy, float sz) {
    for (int row = 0; row < 4; ++row) {
        // The translation row is scaled as well: an x offset of 3 appended with sx = 2 becomes 6.
        m[row * 3] *= sx;
        m[row * 3 + 1] *= sy;
        m[row * 3 + 2] *= sz;
    }
}

bool Matrix::IsIdentity() const {
    for (int i = 0; i < 12; ++i) {
        if (std::fabs(m[i] - IdentityMatrix.m[i]) > 0.00001f) return false;
    }
    return true;
}

void MatrixMultiply(Matrix& out, const Matrix& a, const Matrix& b) {
    // Built in a temporary so that out may be one of the operands.
    Matrix r;
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 4; ++row) {
            const float* ar = &a.m[row * 3];
            r.m[row * 3 + c] = ar[0] * b.m[c] + ar[1] * b.m[3 + c] + ar[2] * b.m[6 + c];
        }
        // Only the translation row has a 1 in the implied fourth column, so b's translation is
        // added there alone.
        r.m[9 + c] += b.m[9 + c];
    }
    out = r;
}

void MatrixInverse(Matrix& out, const Matrix& m) {
    const float* s = m.m;
    const float d = s[0] * (s[4] * s[8] - s[5] * s[7]) - s[1] * (s[3] * s[8] - s[5] * s[6]) +
                    s[2] * (s[3] * s[7] - s[4] * s[6]);
    // Only an exact zero counts as singular; a tiny determinant is still divided by and gives very
    // large entries.
    if (d == 0) {
        out = IdentityMatrix;
        return;
    }
    const float k = 1 / d;
    Matrix r;
    r.m[0] = k * (s[4] * s[8] - s[5] * s[7]);
    r.m[1] = -k * (s[1] * s[8] - s[2] * s[7]);
    r.m[2] = k * (s[1] * s[5] - s[2] * s[4]);
    r.m[3] = -k * (s[3] * s[8] - s[5] * s[6]);
    r.m[4] = k * (s[0] * s[8] - s[2] * s[6]);
    r.m[5] = -k * (s[0] * s[5] - s[2] * s[3]);
    r.m[6] = k * (s[3] * s[7] - s[4] * s[6]);
    r.m[7] = -k * (s[0] * s[7] - s[1] * s[6]);
    r.m[8] = k * (s[0] * s[4] - s[1] * s[3]);
    for (int c = 0; c < 3; ++c) {
        // The inverse translation is the old one negated and passed through the inverted linear
        // part, so r.m[0] to r.m[8] must be ready. A uniform scale of 2 with x offset 6 gives 0.5
        // and -3.
        r.m[9 + c] = -(s[9] * r.m[c] + s[10] * r.m[3 + c] + s[11] * r.m[6 + c]);
    }
    out = r;
}
