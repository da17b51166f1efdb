// Near-equality checks for vectors and matrices in the math tests.
#pragma once

#include <gtest/gtest.h>

#include "math/matrix.h"
#include "math/quaternion.h"
#include "math/vector3d.h"

// Compares vectors, quaternions and matrices element by element within an absolute tolerance,
// where 0 demands equal values, and maps points through a matrix for such checks.
inline void ExpectNear(const Vector3d& actual, const Vector3d& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The signs count: q and -q are the same rotation but fail this check.
inline void ExpectNear(const Quaternion& actual, const Quaternion& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
    EXPECT_NEAR(actual.w, expected.w, tolerance);
}

inline void ExpectNear(const Matrix& actual, const Matrix& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

// Returns a new vector and leaves p as it was, so calls can be nested to chain matrices.
inline Vector3d Transformed(const Vector3d& p, const Matrix& m) {
    Vector3d out;
    out.Transform(p, m);
    return out;
}
