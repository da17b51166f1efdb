// What the camera-facing glow families share: camera angles, wander, turned squares, quads.
#include "effect/prim/families/facing_quad_helpers.h"

#include <algorithm>

#include "actor/camera_port.h"
#include "effect/framework/effect_math.h"
#include "math/trig_tables.h"

// Turns the camera's position into two stored angles and builds the quads that use them.
// CameraSquare reads those angles from layers 0 and 1, so this has to succeed before squares are
// built; CameraSquareAt then shifts the turned corners and EmitWholeQuad sends them out.
bool FacePrimToCamera(CEffectPrim& prim) {
    const CCameraPort* host = GetCameraPort();
    if (!host) return false;
    // Truncated toward zero first, as whole degrees, then folded so that a table read stays inside.
    prim.m_layers[0].angle = int16_t(FoldDegrees(360 - int(host->GetCameraLongitude())));
    prim.m_layers[1].angle = int16_t(FoldDegrees(450 - int(host->GetCameraLatitude())));
    return true;
}

bool PrimGameRuns() { return GetCameraPort() != nullptr; }

void WanderDegree(float& angle, float& target) {
    if (angle < target) {
        angle = std::min(angle + 1, 359.0f);
        if (target < angle) {
            // The zero test guards the remainder against division by zero, and the max keeps a
            // negative remainder from giving a target below 0.
            const int whole = int(angle);
            target = whole ? float(std::max(EffectRand() % whole, 0)) : 0;
        }
        return;
    }
    angle = std::max(angle - 1, 0.0f);
    if (target >= angle) {
        const int whole = int(angle);
        target = whole ? float(359 - std::max(EffectRand() % whole, 0)) : 359;
    }
}

int FoldDegrees(int degrees) {
    // The remainder keeps the sign of its operand, so -30 stays -30 here and becomes 330 below.
    degrees %= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

Vector3d OnFlatCircle(float r, int degrees, float y) {
    return {r * CosDeg(FoldDegrees(degrees)), y, r * SinDeg(FoldDegrees(degrees))};
}

void CameraSquare(const CEffectPrim& prim, float r, const int (&degrees)[4], Vector3d (&out)[4]) {
    for (int k = 0; k < 4; ++k) out[k] = OnFlatCircle(r, degrees[k]);
    RotateQuadXY(&out[0], &out[1], &out[2], &out[3], prim.m_layers[0].angle, prim.m_layers[1].angle);
}

void CameraSquareAt(const CEffectPrim& prim, float r, const int (&degrees)[4], const Vector3d& at,
                    Vector3d (&out)[4]) {
    CameraSquare(prim, r, degrees, out);
    // The shift follows the turn, because turning afterwards would swing the square about the
    // origin.
    for (Vector3d& corner : out) corner = Plus(corner, at);
}

void EmitWholeQuad(CEffectPrim& prim, int32_t* counter, int alpha, const Vector3d (&p)[4], const Matrix& view,
                   const QuadLook& look) {
    // The clamp must come before the cast, which would turn -5 into 65531.
    prim.EmitQuad(counter, uint16_t(std::clamp(alpha, 0, 255)), p[0], p[1], p[2], p[3], view, look.blend,
                  look.slot, look.absolute ? 1 : 0, look.red, look.green, look.blue, 0, 1, 0, 1,
                  look.onTop ? 1 : 0);
}
