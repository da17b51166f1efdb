// Placeholder, carrier and needle primitives: the rows of their ids and their step and draw routines.
#include <algorithm>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"

namespace {

constexpr uint32_t kNeedleFlags = 5;

// The needle only falls.
bool StepNeedle(CEffectPrim& p) {
    p.m_pos.y += 5;
    return true;
}
// Moves and animates its values for the launcher to read; it draws nothing.
bool StepCarrier(CEffectPrim& p) {
    p.m_anchor = PrimOwnerAnchor(p);
    p.m_speed += p.m_speedAccel;
    p.m_sizeBSpeed += p.m_sizeBAccel;
    p.m_sizeASpeed += p.m_sizeAAccel;
    p.m_heightSpeed += p.m_heightAccel;
    p.m_matrix.MakeXRotation(DegToRad(int(p.m_angleX)));
    p.m_matrix.AppendYRotation(DegToRad(int(p.m_angleY)));
    p.m_velocity.Transform({0, -p.m_speed, 0}, p.m_matrix);
    p.m_offset.Add(p.m_velocity);
    p.m_pos = p.m_anchor;
    p.m_pos.Add(p.m_offset);
    p.m_angleY += p.m_angleYSpeed;
    p.m_sizeB += p.m_sizeBSpeed;
    p.m_sizeA += p.m_sizeASpeed;
    p.m_height = std::min(p.m_height + p.m_heightSpeed, p.m_heightMax);
    if ((p.m_flags & 1) && p.m_frame == p.m_fadeOutFrame)
        p.m_sizeBSpeed = -(p.m_sizeB / p.Divisor(float(p.m_duration - p.m_frame + 1)));
    p.AlphaStep();
    PrimTextureFrameStep(p);
    return true;
}
// A one-pixel-wide sliver from the position up 10 units, untextured.
void DrawNeedle(CEffectPrim& p, const Matrix& view) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return;
    float a[4], b[4];
    renderer->ProjectPoint(p.m_pos, view, a);
    renderer->ProjectPoint(Vector3d{p.m_pos.x, p.m_pos.y - 10, p.m_pos.z}, view, b);
    RenderPrim* block = renderer->AllocTriangleBlock(nullptr, kBlendSrcAlpha, kBlendInvSrcAlpha);
    const float xs[3] = {a[0], a[0] + 1, b[0]}, ys[3] = {a[1], a[1], b[1]}, zs[3] = {a[2], a[2], b[2]};
    for (int k = 0; k < 3; ++k) {
        block->quad[k] =
            TLVertex{xs[k], ys[k], zs[k], 0.999999f, k == 0 ? 0x9CFFFFFFu : 0x9BFFFFFFu, 0xFF000000u, 0, 0};
    }
    renderer->AddPrim(block, kNeedleFlags);
}

}  // namespace

std::span<const PrimRow> PlaceholderCarrierAndNeedlePrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {17, nullptr, nullptr},
        {18, StepCarrier, nullptr},
        {20, StepNeedle, DrawNeedle},
    };
    return kRows;
}
