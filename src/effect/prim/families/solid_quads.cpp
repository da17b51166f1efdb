// What the prism, beam, card, shell, box and band families share.
#include "effect/prim/families/solid_quads.h"

#include "actor/camera_port.h"
#include "effect/qel_effect.h"

// Gives step and draw routines their common ground: the owner's position and actor, the camera's
// angles, numbers brought into range, a check on arcs and a quad that always uses texture slot 0.
// Run SolidArcWalkable before SolidWalkArc, which has no check of its own.
void EmitFullQuad(CEffectPrim& prim, int32_t* counter, const QuadPaint& paint, const Vector3d& p0,
                  const Vector3d& p1, const Vector3d& p2, const Vector3d& p3, const Matrix& view) {
    prim.EmitQuad(counter, uint16_t(paint.alpha), p0, p1, p2, p3, view, paint.blend, 0,
                  paint.absolute ? 1 : 0, paint.red, paint.green, paint.blue, 0, 1, 0, 1,
                  paint.onTop ? 1 : 0);
}

int32_t SolidWholeDegree(float angle) {
    // The negated comparison also catches NaN, for which every comparison is false. Out-of-range
    // values must leave before the cast, where they would be undefined.
    if (!(angle > -32767.0f)) return angle < 0 ? -32767 : 0;
    if (!(angle < 32767.0f)) return 32767;
    return int32_t(angle);
}

uint8_t SolidColourByte(float value) {
    if (!(value > 0)) return 0;
    return value >= 255 ? 255 : uint8_t(value);
}

bool SolidArcWalkable(int32_t sweep, int32_t divisions, std::initializer_list<int32_t> starts) {
    if (sweep < 0) return false;
    bool inTables = sweep <= 360;
    for (int32_t start : starts) inTables = inTables && start >= 0 && start < 360;
    // A sweep shorter than its divisions gives 0 as well: 15 / 20 is 0, while 350 / 20 is 17.
    return CEffectPrim::ColumnStepDraws(inTables ? sweep / divisions : 0);
}

void SolidFaceCamera(CEffectPrim& prim) {
    const CCameraPort* host = GetCameraPort();
    const int32_t longitude = SolidWholeDegree(host ? host->GetCameraLongitude() : 0);
    const int32_t latitude = SolidWholeDegree(host ? host->GetCameraLatitude() : 0);
    prim.m_layers[0].angle = int16_t(360 - longitude);
    // Without a camera port the two angles are 360 and 90.
    prim.m_layers[1].angle = int16_t(SolidWrap360(450 - latitude));
}

void SolidFollowOwner(CEffectPrim& prim) {
    if (prim.m_owner) prim.m_pos = prim.m_owner->m_pos;
}

const CRenderObject* SolidSourceActor(const CEffectPrim& prim) {
    return prim.m_owner ? prim.m_owner->m_owner : nullptr;
}
