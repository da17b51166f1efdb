// Placeholder, carrier and needle primitives: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"
#include "render/scene_renderer.h"

namespace {

constexpr uint32_t kNeedleFlags = 5;

}  // namespace

// The needle only falls.
bool CEffectPrim::StepNeedle() {
    m_pos.y += 5;
    return true;
}
bool CEffectPrim::StepCarrier() { return StandInStep(); }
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
