// Spiral ribbon primitive: the rows of their ids and their step and draw routines.
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Adds one upright panel a step from the angle reached so far to the next; the trail keeps the last.
bool StepRibbon(CEffectPrim& p) {
    p.m_anchor = PrimOwnerAnchor(p);
    const int a = int(p.m_angleY), b = int(p.m_angleY + p.m_angleYSpeed);
    const float r = p.m_radius;
    const Vector3d& c = p.m_anchor;
    const Vector3d first{c.x + SinDeg(a) * r, c.y, c.z - CosDeg(a) * r};
    const Vector3d next{c.x + SinDeg(b) * r, c.y, c.z - CosDeg(b) * r};
    p.m_corners[0] = first;
    p.m_corners[1] = {next.x, next.y + p.m_heightSpeed, next.z};
    p.m_corners[2] = {first.x, first.y - p.m_scale, first.z};
    p.m_corners[3] = {next.x, next.y + p.m_heightSpeed - p.m_scale, next.z};
    p.AlphaStep();
    p.ShiftTrail();
    p.m_angleY += p.m_angleYSpeed;
    p.m_ownerOffset.y += p.m_heightSpeed;
    return true;
}

void DrawRibbon(CEffectPrim& p, const Matrix& view) {
    CTexture* texture = p.TextureAt(0);
    for (int i = 0; i < p.ElementCount(); ++i) {
        const PrimElement& e = p.m_elements[i];
        const Vector3d* c = e.corners;
        SubmitWorldQuad({{c[0], 0, 1}, {c[1], 1, 1}, {c[2], 0, 0}, {c[3], 1, 0}}, view, e.argb, texture, 1);
    }
}

}  // namespace

std::span<const PrimRow> SpiralRibbonPrimitiveRows() {
    static constexpr PrimRow kRows[] = {
        {10, StepRibbon, DrawRibbon},
        {11, StepRibbon, DrawRibbon},
    };
    return kRows;
}
