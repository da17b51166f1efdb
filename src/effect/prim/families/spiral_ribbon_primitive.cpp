// Spiral ribbon primitive: the rows of their ids and their step and draw routines.
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

// Adds one upright panel a step from the angle reached so far to the next; the trail keeps the last.
bool CEffectPrim::StepRibbon() {
    m_anchor = PrimOwnerAnchor(*this);
    const int a = int(m_angleY), b = int(m_angleY + m_angleYSpeed);
    const float r = m_radius;
    const Vector3d& c = m_anchor;
    const Vector3d first{c.x + SinDeg(a) * r, c.y, c.z - CosDeg(a) * r};
    const Vector3d next{c.x + SinDeg(b) * r, c.y, c.z - CosDeg(b) * r};
    m_corners[0] = first;
    m_corners[1] = {next.x, next.y + m_heightSpeed, next.z};
    m_corners[2] = {first.x, first.y - m_scale, first.z};
    m_corners[3] = {next.x, next.y + m_heightSpeed - m_scale, next.z};
    AlphaStep();
    ShiftTrail();
    m_angleY += m_angleYSpeed;
    m_ownerOffset.y += m_heightSpeed;
    return true;
}

void CEffectPrim::DrawRibbon(const Matrix& view) {
    CTexture* texture = TextureAt(0);
    for (int i = 0; i < ElementCount(); ++i) {
        const PrimElement& e = m_elements[i];
        const Vector3d* c = e.corners;
        SubmitWorldTriangle(m_triangles[2 * i], {{c[0], 0, 1}, {c[1], 1, 1}, {c[2], 0, 0}}, view, e.argb,
                            texture, 1);
        SubmitWorldTriangle(m_triangles[2 * i + 1], {{c[3], 1, 0}, {c[2], 0, 0}, {c[1], 1, 1}}, view, e.argb,
                            texture, 1);
    }
}

std::span<const PrimRow> SpiralRibbonPrimitiveRows() {
    static constexpr PrimRow kRows[] = {
        {10, &CEffectPrim::StepRibbon, &CEffectPrim::DrawRibbon},
        {11, &CEffectPrim::StepRibbon, &CEffectPrim::DrawRibbon},
    };
    return kRows;
}
