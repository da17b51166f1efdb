// Vector operations, matrix builders, products and inverse against hand-worked values.
#include "math/matrix.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "math_expect.h"

namespace {

// Checks the vector and matrix operations against values worked by hand and against each other.
// Matrices come from the Make builders, from the Append calls or from MatrixMultiply, and the
// results are compared through sample points or element by element. A zero tolerance or a plain
// equality is used where two routes must agree exactly, a small tolerance where sines, cosines or
// an inverse bring rounding. Each test makes its own matrices, so none depends on another having
// run.
constexpr float kHalfPi = 1.5707963f;

// Takes one of the builders that need only an angle, so a rotation can be written inline in a
// table or a call.
Matrix Built(void (Matrix::*make)(float), float radians) {
    Matrix m;
    (m.*make)(radians);
    return m;
}

// A matrix that rotates, scales unevenly and translates, for round trips.
Matrix Skewed() {
    // The translation comes last and is therefore not scaled or turned: the origin maps to (4, -5,
    // 6). The scales multiply to 2 * 0.5 * 3 = 3, not 0, so an inverse exists.
    Matrix m = IdentityMatrix;
    m.AppendScale(2, 0.5f, 3);
    m.AppendXRotation(0.3f);
    m.AppendYRotation(-1.1f);
    m.AppendZRotation(2.0f);
    m.AppendTranslation({4, -5, 6});
    return m;
}

}  // namespace

TEST(Vector3d, OperationsAndAliasing) {
    Vector3d v{3, 0, 4};
    EXPECT_FLOAT_EQ(v.Length(), 5);
    v.Normalize();
    ExpectNear(v, {0.6f, 0, 0.8f});

    // A vector of length 0 has no direction; it must stay zero instead of being divided by its
    // length.
    Vector3d zero;
    zero.Normalize();
    ExpectNear(zero, {0, 0, 0}, 0);

    Vector3d a{1, 0, 0}, b{0, 1, 0}, c;
    c.Cross(a, b);
    ExpectNear(c, {0, 0, 1}, 0);
    // The z result needs the old a.x: 1 * 1 - 0 * 0 = 1. Had x been stored first, it would come
    // out as 0.
    a.Cross(a, b);  // the result may overwrite an operand
    ExpectNear(a, {0, 0, 1}, 0);

    Vector3d d;
    // (5, 5, 5) - (1, 2, 3) = (4, 3, 2), and adding 1 to each gives (5, 4, 3). The translation
    // below then moves it to (6, 6, 6), again with the result written over the input.
    Vector3d::Subtract(d, {5, 5, 5}, {1, 2, 3});
    d.Add({1, 1, 1});
    ExpectNear(d, {5, 4, 3}, 0);

    Matrix t;
    t.MakeTranslation(1, 2, 3);
    d.Transform(d, t);
    ExpectNear(d, {6, 6, 6}, 0);
}

TEST(Matrix, BuildersMapPointsAsHandWorked) {
    Matrix scale, move;
    scale.MakeScale(2, 3, 4);
    move.MakeTranslation(1, 2, 3);
    // The quarter turns fix the sign of each rotation: x carries y to z, y carries x to -z, and z
    // carries x to y. The half pi is rounded, so the zeros are only near zero and need the
    // tolerance.
    struct Case {
        const char* name;
        Matrix m;
        Vector3d in, out;
    } cases[] = {
        {"x rotation", Built(&Matrix::MakeXRotation, kHalfPi), {0, 1, 0}, {0, 0, 1}},
        {"y rotation", Built(&Matrix::MakeYRotation, kHalfPi), {1, 0, 0}, {0, 0, -1}},
        {"z rotation", Built(&Matrix::MakeZRotation, kHalfPi), {1, 0, 0}, {0, 1, 0}},
        {"scale", scale, {1, 1, 1}, {2, 3, 4}},
        {"translation", move, {1, 1, 1}, {2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Transformed(c.in, c.m), c.out);
    }
}

// The general axis formula must agree with the three builders in direction as well as in size,
// hence a negative angle beside the zero one.
TEST(Matrix, RotationAxisMatchesTheAxisBuilders) {
    for (float a : {0.0f, 0.4f, -2.5f}) {
        Matrix byAxis;
        byAxis.MakeRotationAxis({1, 0, 0}, a);
        ExpectNear(byAxis, Built(&Matrix::MakeXRotation, a));
        byAxis.MakeRotationAxis({0, 1, 0}, a);
        ExpectNear(byAxis, Built(&Matrix::MakeYRotation, a));
        byAxis.MakeRotationAxis({0, 0, 1}, a);
        ExpectNear(byAxis, Built(&Matrix::MakeZRotation, a));
    }
}

TEST(Matrix, FromQuaternionUsesTheQuaternionAsGiven) {
    // A doubled quaternion is not normalised first: its matrix is no rotation.
    Matrix m;
    // With z = w = 1.4142, element 0 is 1 - 2 * z * z = -3 and element 1 is 2 * z * w = 4. The
    // unit quaternion would give 0 and 1.
    m.MakeFromQuaternion({0, 0, 0.7071068f * 2, 0.7071068f * 2});
    EXPECT_NEAR(m.m[0], -3, 1e-5f);
    EXPECT_NEAR(m.m[1], 4, 1e-5f);
}

TEST(Matrix, LookAtIsLeftHanded) {
    Matrix view;
    // The eye stands 10 behind the target, so the target lands at depth +10 on the view's z axis,
    // while x and y keep their signs.
    view.MakeLookAt({0, 0, -10}, {0, 0, 0}, {0, 1, 0});
    ExpectNear(Transformed({0, 0, 0}, view), {0, 0, 10});
    ExpectNear(Transformed({1, 2, 0}, view), {1, 2, 10});

    // Looking from +x toward the origin, +z lies to the right.
    view.MakeLookAt({10, 0, 0}, {0, 0, 0}, {0, 1, 0});
    ExpectNear(Transformed({0, 0, 5}, view), {5, 0, 10});
    ExpectNear(Transformed({0, 3, 0}, view), {0, 3, 10});
}

TEST(Matrix, WhatIsAppendedLastIsAppliedLast) {
    // (1, 0, 0) turns to (0, 1, 0) and then moves to (1, 1, 0). In the other order it would move
    // to (2, 0, 0) first and end at (0, 2, 0).
    Matrix m = IdentityMatrix;
    m.AppendZRotation(kHalfPi);
    m.AppendTranslation({1, 0, 0});
    ExpectNear(Transformed({1, 0, 0}, m), {1, 1, 0});

    Matrix product;
    MatrixMultiply(product, Built(&Matrix::MakeZRotation, kHalfPi), Built(&Matrix::MakeXRotation, kHalfPi));
    // (1,0,0) -> z rotation -> (0,1,0) -> x rotation -> (0,0,1)
    ExpectNear(Transformed({1, 0, 0}, product), {0, 0, 1});
}

// The appends skip the product's zero terms; what they give must not differ from it by a bit.
TEST(Matrix, AppendsGiveTheFullProductExactly) {
    // Each row gives one change in two forms: append alters a matrix in place, make builds the
    // same change as a matrix of its own to multiply by.
    struct Case {
        const char* name;
        void (*append)(Matrix&);
        void (*make)(Matrix&);
    };
    const Case cases[] = {
        {"x rotation", [](Matrix& m) { m.AppendXRotation(0.7f); }, [](Matrix& t) { t.MakeXRotation(0.7f); }},
        {"y rotation", [](Matrix& m) { m.AppendYRotation(-2.3f); },
         [](Matrix& t) { t.MakeYRotation(-2.3f); }},
        {"z rotation", [](Matrix& m) { m.AppendZRotation(4.1f); }, [](Matrix& t) { t.MakeZRotation(4.1f); }},
        {"scale", [](Matrix& m) { m.AppendScale(1.5f, -0.25f, 7); },
         [](Matrix& t) { t.MakeScale(1.5f, -0.25f, 7); }},
        {"translation",
         [](Matrix& m) {
             m.AppendTranslation({0.1f, -3e4f, 17});
         },
         [](Matrix& t) { t.MakeTranslation(0.1f, -3e4f, 17); }},
    };
    for (const Case& c : cases) {
        // Starting from a mixed matrix matters: from the identity, a term wrongly skipped could be
        // zero anyway and go unnoticed.
        Matrix appended = Skewed(), built, product;
        c.append(appended);
        c.make(built);
        MatrixMultiply(product, Skewed(), built);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(appended.m[i], product.m[i]) << c.name << " element " << i;
    }
}

TEST(Matrix, MultiplyAndInverseMayWriteOverAnOperand) {
    const Matrix a = Skewed();
    Matrix b;
    b.MakeTranslation(1, 2, 3);
    Matrix expected, inPlace = a;
    MatrixMultiply(expected, a, b);
    // The output is also the left operand, so its elements must be read before they are
    // overwritten.
    MatrixMultiply(inPlace, inPlace, b);
    ExpectNear(inPlace, expected, 0);

    MatrixInverse(expected, a);
    inPlace = a;
    MatrixInverse(inPlace, inPlace);
    ExpectNear(inPlace, expected, 0);
}

TEST(Matrix, InverseUndoesTheMatrix) {
    Matrix m;
    m.MakeScale(2, 2, 2);
    m.AppendTranslation({1, 2, 3});
    Matrix inverse;
    // The matrix maps p to 2p + (1, 2, 3), so its inverse maps p to p / 2 - (0.5, 1, 1.5).
    // Elements 9 to 11 hold that translation.
    MatrixInverse(inverse, m);
    Matrix expected;
    expected.MakeScale(0.5f, 0.5f, 0.5f);
    expected.m[9] = -0.5f;
    expected.m[10] = -1;
    expected.m[11] = -1.5f;
    ExpectNear(inverse, expected);

    const Matrix s = Skewed();
    MatrixInverse(inverse, s);
    Matrix product;
    MatrixMultiply(product, s, inverse);
    ExpectNear(product, IdentityMatrix, 1e-5f);
    // The point's coordinates are larger than the matrix elements near 1, and so is their rounding
    // error, hence the wider tolerance.
    ExpectNear(Transformed(Transformed({7, -8, 9}, s), inverse), {7, -8, 9}, 1e-4f);
}

TEST(Matrix, SingularInverseGivesIdentity) {
    Matrix flat, inverse;
    // Scaling y by 0 loses that coordinate, so no inverse exists. The result is the whole
    // identity, with nothing of the translation by 5 carried over.
    flat.MakeScale(1, 0, 1);
    flat.m[9] = 5;
    MatrixInverse(inverse, flat);
    ExpectNear(inverse, IdentityMatrix, 0);
}

TEST(Matrix, IsIdentityWithinTolerance) {
    EXPECT_TRUE(IdentityMatrix.IsIdentity());
    for (int i = 0; i < 12; ++i) {
        Matrix m = IdentityMatrix;
        // The offsets add up: 0.000005 still passes, 0.000025 does not, so the limit lies between
        // them for each of the 12 elements.
        m.m[i] += 0.000005f;
        EXPECT_TRUE(m.IsIdentity()) << i;
        m.m[i] += 0.00002f;
        EXPECT_FALSE(m.IsIdentity()) << i;
    }
}

// Whatever the memo saw before, its turn is the angle's own to the bit: a repeat, a change, and -0
// after +0, whose sine differs from +0's only by its sign.
TEST(TurnMemo, GivesEachAngleItsOwnTurn) {
    // One memo serves the whole list, so the order of the angles is part of the test. -0 and +0
    // stand side by side because they compare equal: a memo that matched angles with == would hand
    // back the wrong sign.
    TurnMemo memo;
    for (const float radians : {0.0f, 0.7f, 0.7f, -0.0f, 0.0f, -2.3f, 0.7f}) {
        const TurnCosSin got = memo.Of(radians), own = TurnOf(radians);
        // The bits are compared because a float comparison would accept a sine of -0 for +0.
        EXPECT_EQ(std::bit_cast<uint32_t>(got.cosine), std::bit_cast<uint32_t>(own.cosine)) << radians;
        EXPECT_EQ(std::bit_cast<uint32_t>(got.sine), std::bit_cast<uint32_t>(own.sine)) << radians;
    }
}
