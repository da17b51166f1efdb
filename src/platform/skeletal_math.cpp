// 4 x 4 matrix helpers of the skeletal layer (row vectors, translation in the last row).
#include <cmath>
#include <cstring>

#include "platform/skeletal_internal.h"

namespace platform::skeletal {

// Matrix helpers behind posing and skinning: a transform becomes a matrix, matrices are chained or
// inverted, and an affine matrix is split back into a transform. Vectors are rows, so in a product
// the left matrix acts first and the translation sits in elements 12 to 14. Inputs are taken to be
// affine, with a last column of 0, 0, 0, 1.
void Identity(Mat4 out) {
    std::memset(out, 0, sizeof(Mat4));
    out[0] = out[5] = out[10] = out[15] = 1;
}

void Multiply(Mat4 out, const Mat4 a, const Mat4 b) {
    // The product is built aside because GrannyBuildWorldPose passes one matrix as both out and a;
    // writing in place would spoil rows still to be read.
    Mat4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r[i * 4 + j] = a[i * 4] * b[j] + a[i * 4 + 1] * b[4 + j] + a[i * 4 + 2] * b[8 + j] +
                           a[i * 4 + 3] * b[12 + j];
    std::memcpy(out, r, sizeof r);
}

void FromTransform(Mat4 out, const GrannyTransform& t) {
    // The quaternion must have unit length, as it isn't normalised here. With (0, 0, 0.7071,
    // 0.7071), a quarter turn about z, row 0 becomes (0, 1, 0), so +x turns to +y.
    const float x = t.Orientation[0], y = t.Orientation[1], z = t.Orientation[2], w = t.Orientation[3];
    const float rows[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w)},
                              {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w)},
                              {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y)}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) out[i * 4 + j] = rows[i][j] * t.Scale[i];
        out[i * 4 + 3] = 0;
        out[12 + i] = t.Position[i];
    }
    out[15] = 1;
}

void InvertAffine(Mat4 out, const Mat4 m) {
    const float a = m[0], b = m[1], c = m[2], d = m[4], e = m[5], f = m[6], g = m[8], h = m[9], k = m[10];
    const float det = a * (e * k - f * h) - b * (d * k - f * g) + c * (d * h - e * g);
    // A uniform scale of 0.00005 has a determinant of 1.25e-13 and so counts as singular. NaN
    // fails the first comparison, hence the separate finite test.
    if (std::fabs(det) < 1e-12f || !std::isfinite(det)) return Identity(out);
    const float s = 1 / det;
    Mat4 r = {(e * k - f * h) * s,
              (c * h - b * k) * s,
              (b * f - c * e) * s,
              0,
              (f * g - d * k) * s,
              (a * k - c * g) * s,
              (c * d - a * f) * s,
              0,
              (d * h - e * g) * s,
              (b * g - a * h) * s,
              (a * e - b * d) * s,
              0,
              0,
              0,
              0,
              1};
    // Needs the inverted 3 x 3 part already in r: a scale of 2 with a translation of 6 inverts to
    // 0.5 and -3.
    for (int j = 0; j < 3; ++j) r[12 + j] = -(m[12] * r[j] + m[13] * r[4 + j] + m[14] * r[8 + j]);
    std::memcpy(out, r, sizeof r);
}

void ToTransform(GrannyTransform& out, const Mat4 m) {
    float r[3][3];
    for (int i = 0; i < 3; ++i) {
        out.Position[i] = m[12 + i];
        const float len =
            std::sqrt(m[i * 4] * m[i * 4] + m[i * 4 + 1] * m[i * 4 + 1] + m[i * 4 + 2] * m[i * 4 + 2]);
        out.Scale[i] = len;
        // A zero-length axis takes the identity's row, which avoids dividing by zero.
        for (int j = 0; j < 3; ++j) r[i][j] = len > 0 ? m[i * 4 + j] / len : (i == j);
    }
    // r is the transpose of the usual rotation matrix, so the off-diagonal pairs swap roles.
    float* q = out.Orientation;
    const float trace = r[0][0] + r[1][1] + r[2][2];
    // The branches pick a large quaternion component to divide by, keeping s well away from zero.
    // A half turn about x has the diagonal 1, -1, -1 and trace -1, so the next branch runs: s = 4
    // and q[0] = 1.
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q[3] = s / 4, q[0] = (r[1][2] - r[2][1]) / s, q[1] = (r[2][0] - r[0][2]) / s,
        q[2] = (r[0][1] - r[1][0]) / s;
    } else if (r[0][0] > r[1][1] && r[0][0] > r[2][2]) {
        const float s = std::sqrt(1 + r[0][0] - r[1][1] - r[2][2]) * 2;
        q[3] = (r[1][2] - r[2][1]) / s, q[0] = s / 4, q[1] = (r[1][0] + r[0][1]) / s,
        q[2] = (r[2][0] + r[0][2]) / s;
    } else if (r[1][1] > r[2][2]) {
        const float s = std::sqrt(1 + r[1][1] - r[0][0] - r[2][2]) * 2;
        q[3] = (r[2][0] - r[0][2]) / s, q[0] = (r[1][0] + r[0][1]) / s, q[1] = s / 4,
        q[2] = (r[2][1] + r[1][2]) / s;
    } else {
        const float s = std::sqrt(1 + r[2][2] - r[0][0] - r[1][1]) * 2;
        q[3] = (r[0][1] - r[1][0]) / s, q[0] = (r[2][0] + r[0][2]) / s, q[1] = (r[2][1] + r[1][2]) / s,
        q[2] = s / 4;
    }
}

}  // namespace platform::skeletal
