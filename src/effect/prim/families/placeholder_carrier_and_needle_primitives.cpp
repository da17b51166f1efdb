// Placeholder, carrier and needle primitives: the rows of their ids and their step and draw routines.
#include <algorithm>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"

namespace {

constexpr uint32_t kNeedleFlags = 5;

}  // namespace

// The needle only falls.
bool CEffectPrim::StepNeedle() {
    m_pos.y += 5;
    return true;
}
// Moves and animates its values for the launcher to read; it draws nothing.
bool CEffectPrim::StepCarrier() {
    m_anchor = PrimOwnerAnchor(*this);
    m_speed += m_speedAccel;
    m_sizeBSpeed += m_sizeBAccel;
    m_sizeASpeed += m_sizeAAccel;
    m_heightSpeed += m_heightAccel;
    m_matrix.MakeXRotation(DegToRad(int(m_angleX)));
    m_matrix.AppendYRotation(DegToRad(int(m_angleY)));
    m_velocity.Transform({0, -m_speed, 0}, m_matrix);
    m_offset.Add(m_velocity);
    m_pos = m_anchor;
    m_pos.Add(m_offset);
    m_angleY += m_angleYSpeed;
    m_sizeB += m_sizeBSpeed;
    m_sizeA += m_sizeASpeed;
    m_height = std::min(m_height + m_heightSpeed, m_heightMax);
    if ((m_flags & 1) && m_frame == m_fadeOutFrame)
        m_sizeBSpeed = -(m_sizeB / Divisor(float(m_duration - m_frame + 1)));
    AlphaStep();
    PrimTextureFrameStep(*this);
    return true;
}
// A one-pixel-wide sliver from the position up 10 units, untextured.
void CEffectPrim::DrawNeedle(const Matrix& view) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return;
    float a[4], b[4];
    renderer->ProjectPoint(m_pos, view, a);
    renderer->ProjectPoint(Vector3d{m_pos.x, m_pos.y - 10, m_pos.z}, view, b);
    RenderTriangle& t = m_triangles[0];
    const float xs[3] = {a[0], a[0] + 1, b[0]}, ys[3] = {a[1], a[1], b[1]}, zs[3] = {a[2], a[2], b[2]};
    for (int k = 0; k < 3; ++k) {
        t.vertices[k] =
            TLVertex{xs[k], ys[k], zs[k], 0.999999f, k == 0 ? 0x9CFFFFFFu : 0x9BFFFFFFu, 0xFF000000u, 0, 0};
    }
    t.texture = nullptr;
    t.srcBlend = kBlendSrcAlpha;
    t.destBlend = kBlendInvSrcAlpha;
    renderer->AddTriangle(&t, kNeedleFlags);
}

std::span<const PrimRow> PlaceholderCarrierAndNeedlePrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {17, nullptr, nullptr},
        {18, &CEffectPrim::StepCarrier, nullptr},
        {20, &CEffectPrim::StepNeedle, &CEffectPrim::DrawNeedle},
    };
    return kRows;
}
