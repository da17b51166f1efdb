// What the square families share: camera angles, wandering angles, owner following, flat corners.
#include "effect/prim/families/square_family_rules.h"

#include <algorithm>

#include "actor/camera_port.h"
#include "effect/framework/effect_math.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

// Supplies the angles, position and corners of square primitives. SquareFaceCamera writes layers 0
// and 1, so both must exist, and takes a missing camera as angle 0. SquareWander holds no state of
// its own, so its caller must keep both angle and target between steps.
void SquareFaceCamera(CEffectPrim& prim) {
    const CCameraPort* host = GetCameraPort();
    const int longitude = host ? int(host->GetCameraLongitude()) : 0;
    const int latitude = host ? int(host->GetCameraLatitude()) : 0;
    prim.m_layers[0].angle = int16_t(360 - longitude);
    prim.m_layers[1].angle = int16_t(SquareWrapOnce(450 - latitude));
}

void SquareFollowOwner(CEffectPrim& prim) {
    if (prim.m_owner) prim.m_pos = prim.m_owner->m_pos;
}

void SquareWander(float& angle, float& target, float up, float down) {
    if (angle < target) {
        angle = std::min(angle + up, 359.0f);
        if (angle > target) {
            const int whole = int(angle);
            // The new target lies below the angle, so the next call turns back; the test for zero
            // avoids a modulo by zero.
            target = whole ? float(EffectRand() % whole) : 0;
        }
        return;
    }
    angle = std::max(angle - down, 0.0f);
    if (target >= angle) {
        const int whole = int(angle);
        // With angle 20, target 18 and down 5, the angle becomes 15 and the target falls within
        // 345 to 359.
        target = whole ? float(359 - EffectRand() % whole) : 359;
    }
}

void SquareFlatCorners(Vector3d (&out)[4], int start, float size, const Vector3d& centre) {
    int g = start;
    for (Vector3d& corner : out) {
        corner = {centre.x + size * CosDeg(g), centre.y, centre.z + size * SinDeg(g)};
        g = SquareWrapOnce(g + 90);
    }
}
