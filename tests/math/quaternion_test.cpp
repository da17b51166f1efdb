// Spherical interpolation of rotation quaternions.
#include "math/quaternion.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace {

Quaternion ZRotation(float radians) {
    Quaternion q;
    q.SetRotation(0, 0, 1, radians);
    return q;
}

Quaternion Negated(const Quaternion& q) { return {-q.x, -q.y, -q.z, -q.w}; }

}  // namespace

TEST(QuatSlerp, EndpointsAndMidpoint) {
    const Quaternion q0 = ZRotation(0), q1 = ZRotation(1.5707963f);
    ExpectNear(QuatSlerp(0, q0, q1, 0), q0);
    ExpectNear(QuatSlerp(1, q0, q1, 0), q1);
    ExpectNear(QuatSlerp(0.5f, q0, q1, 0), ZRotation(0.7853982f));
    ExpectNear(QuatSlerp(0.25f, q0, q1, 0), ZRotation(0.3926991f));
}

TEST(QuatSlerp, TakesTheShorterArc) {
    // -q1 is the same rotation as q1: the blend flips it rather than going the long way round.
    const Quaternion q0 = ZRotation(0), q1 = ZRotation(1.5707963f);
    ExpectNear(QuatSlerp(0.5f, q0, Negated(q1), 0), ZRotation(0.7853982f));
    ExpectNear(QuatSlerp(1, q0, Negated(q1), 0), q1);
}

TEST(QuatSlerp, EqualOrOppositeQuaternionsBlendLinearly) {
    const Quaternion q = ZRotation(0.8f);
    for (float t : {0.0f, 0.3f, 1.0f, 1.7f}) {
        ExpectNear(QuatSlerp(t, q, q, 0), q);
        ExpectNear(QuatSlerp(t, q, Negated(q), 0), q);
    }
}

TEST(QuatSlerp, ExtraSpinAddsHalfTurns) {
    // One extra half turn of the quaternion arc ends at -q1, the same rotation as q1.
    const Quaternion q0 = ZRotation(0), q1 = ZRotation(1.5707963f);
    ExpectNear(QuatSlerp(1, q0, q1, 1), Negated(q1), 1e-5f);
    ExpectNear(QuatSlerp(0, q0, q1, 1), q0, 1e-5f);
}
