// The rotation quaternion and its spherical interpolation.
#include "math/quaternion.h"

#include <cmath>

void Quaternion::SetRotation(float ax, float ay, float az, float angle) {
    const float s = std::sin(angle / 2);
    x = ax * s;
    y = ay * s;
    z = az * s;
    w = std::cos(angle / 2);
}

Quaternion QuatSlerp(float t, const Quaternion& q0, const Quaternion& q1, int extraSpins) {
    float d = q0.x * q1.x + q0.y * q1.y + q0.z * q1.z + q0.w * q1.w;
    const bool flip = d < 0;
    if (flip) d = -d;
    float w0, w1;
    // Nearly equal quaternions would divide by a vanishing sine: blend them linearly.
    if (1 - d < 0.000001f) {
        w0 = 1 - t;
        w1 = t;
    } else {
        const float angle = std::acos(d);
        const float phi = angle + static_cast<float>(extraSpins) * 3.141592f;
        const float s = std::sin(angle);
        w0 = std::sin(angle - t * phi) / s;
        w1 = std::sin(t * phi) / s;
    }
    if (flip) w1 = -w1;
    return {w0 * q0.x + w1 * q1.x, w0 * q0.y + w1 * q1.y, w0 * q0.z + w1 * q1.z, w0 * q0.w + w1 * q1.w};
}
