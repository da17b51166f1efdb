// Tiled dome shield: a 3 x 5 grid of tiles on the front half of a sphere, in three shells, facing
// the way the effect's source actor faces.
#include <algorithm>
#include <cstdlib>

#include "actor/render_object.h"
#include "effect/prim/families/solid_quads.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

constexpr uint8_t kDomeSpins = 1;
constexpr int32_t kDomeGlowSteps = 10, kDomeFadeStep = 27;

// The tile corner (a, b) on the sphere's surface at the grid point base; c, d, e, f are the sines
// and cosines of the point's latitude and longitude, turned a quarter.
Vector3d PlaceTangentCorner(int32_t a, int32_t b, float c, float d, float e, float f, const Vector3d& base) {
    const float bd = float(b) * d;
    return {float(a) * f - bd * e + base.x, float(b) * c + base.y, float(a) * e + bd * f + base.z};
}

int32_t DomeDegree(int32_t angle) { return ((angle % 360) + 360) % 360; }

QuadPaint DomePaint(const PrimLayer& layer) {
    const uint8_t choice = SolidFlag(layer);
    if (choice == 3) return {layer.alpha, kQuadAdditive, 255, 100, 0, false};
    if (choice == 2) return {layer.alpha, kQuadAdditive, 255, 155, 0, false};
    return {layer.alpha, kQuadAdditive, 205, 255, 205, false};
}

bool StepDomeShield(CEffectPrim& p) {
    SolidFollowOwner(p);
    const CRenderObject* source = SolidSourceActor(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        int32_t turn = layer.turn;
        if (n > 1 && SolidFlag(layer) == kDomeSpins)
            turn += 10;
        else if (source)
            turn = SolidWholeDegree(source->m_angle + 270);
        layer.turn = int16_t(SolidWrap360(turn));
        if (n < kDomeGlowSteps && layer.alpha < 100) layer.alpha = int16_t(layer.alpha + 20);
        if (n >= kDomeFadeStep) {
            layer.values[0] += 0.1f;
            if (layer.alpha > 0) layer.alpha = int16_t(std::max(layer.alpha - 6, 0));
        }
    }
    return true;
}

void DrawDomeShield(CEffectPrim& prim, const Matrix& view) {
    // Without its actor the dome has no facing to show.
    if (!SolidSourceActor(prim)) return;
    static constexpr int32_t kLatitudes[3] = {-45, 0, 45}, kColumns[5] = {-90, -45, 0, 45, 90};
    static constexpr int32_t kCorners[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    int32_t counter = 0;
    for (const PrimLayer& layer : prim.m_layers) {
        if (layer.state != 1) continue;
        const QuadPaint paint = DomePaint(layer);
        const float shells[3][2] = {{layer.size, layer.size + 2},
                                    {layer.size + 0.2f, layer.size},
                                    {layer.size + 0.4f + layer.values[0], layer.size}};
        for (int row = 0; row < 3; ++row) {
            const int32_t phi = kLatitudes[row], w = 3 - std::abs(row - 1);
            for (int32_t column : kColumns) {
                const int32_t psi = DomeDegree(layer.turn + column);
                const float c = SinDeg(phi + 90), d = CosDeg(phi + 90);
                const float e = SinDeg(DomeDegree(psi - 90)), f = CosDeg(DomeDegree(psi - 90));
                for (const auto& [radius, lift] : shells) {
                    const Vector3d p = {radius * CosDeg(phi) * CosDeg(psi), radius * SinDeg(phi) - lift,
                                        radius * CosDeg(phi) * SinDeg(psi)};
                    Vector3d q[4];
                    for (int i = 0; i < 4; ++i)
                        q[i] = PlaceTangentCorner(kCorners[i][0] * w, kCorners[i][1] * w, c, d, e, f, p);
                    EmitFullQuad(prim, &counter, paint, q[0], q[1], q[2], q[3], view);
                }
            }
        }
    }
}

}  // namespace

std::span<const PrimRow> TiledDomeShieldRows() {
    static constexpr PrimRow kRows[] = {
        {61, StepDomeShield, DrawDomeShield},
    };
    return kRows;
}
