// The rotation quaternion and its spherical interpolation.
#pragma once

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    // The rotation by angle (radians) about the unit axis (ax, ay, az).
    void SetRotation(float ax, float ay, float az, float angle);
};

// The quaternion between q0 (t = 0) and q1 (t = 1) along the shorter arc, plus extraSpins half turns;
// not renormalised.
Quaternion QuatSlerp(float t, const Quaternion& q0, const Quaternion& q1, int extraSpins);
