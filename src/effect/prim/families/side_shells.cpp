// Side shells: a half sphere, a halo band and a pulsing band beside the effect's source actor,
// turned with its facing.
#include <algorithm>

#include "actor/render_object.h"
#include "effect/prim/families/solid_quads.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Places curved surfaces beside the actor that the owner effect is attached to and keeps them
// there as it moves and turns. A step routine follows the owner, ages the layers and stores the
// actor's reversed heading in turn and a sideways offset in corners[1]; the draw routine builds
// its points from these two. The steps tolerate a lost actor by keeping the last heading, while
// the draws emit nothing without one. Arcs pass SolidArcWalkable before they are walked, because a
// step of 0 degrees would never end the walk.
constexpr int32_t kShellBands = 10, kShellBandDegrees = 18, kHaloSegments = 20, kHaloLastCell = 19;
constexpr int32_t kShellGlowSteps = 50, kPulseFadeFrom = 30, kPulseFadeEnd = 45;
constexpr float kShellSide = 5, kPulseSide = 1;

// The heading from the source's facing and the side offset in corners[1]; without a source the
// layer keeps the last ones.
void ShellHeading(const CRenderObject* source, PrimLayer& layer, float reach) {
    if (!source) return;
    // SolidWrap360 takes off one turn at most, so this relies on a facing below 540. A facing of
    // 90 gives turn 270 and side 0, which puts the offset at (reach, 0).
    layer.turn = int16_t(SolidWrap360(SolidWholeDegree(source->m_angle + 180)));
    const int32_t side = SolidWrap360(layer.turn + 90);
    layer.corners[1].x = reach * CosDeg(side);
    layer.corners[1].z = reach * SinDeg(side);
}

struct BandPoints {
    Vector3d inner, outer;
};

// A band of strip quads around the arc of the layer; each segment drawn repeat times.
template <typename PointsAt>
void DrawShellBand(CEffectPrim& prim, int32_t* counter, const PrimLayer& layer, const Matrix& view,
                   int repeat, PointsAt pointsAt) {
    if (layer.state != 1 || layer.alpha < 1) return;
    // The turn isn't walked, but the callers look it up in the degree tables too, so it is checked
    // with the real start.
    if (!SolidArcWalkable(layer.angle2, kHaloSegments, {layer.angle3, layer.turn})) return;
    BandPoints prev{};
    SolidWalkArc(layer.angle2, kHaloSegments, layer.angle3, [&](int32_t j, int32_t psi) {
        const BandPoints cur = pointsAt(psi);
        for (int i = 0; j > 0 && i < repeat; ++i)
            prim.EmitStripQuad(counter, std::min(j - 1, kHaloLastCell), uint16_t(layer.alpha), prev.inner,
                               cur.inner, cur.outer, prev.outer, view, 0);
        prev = cur;
    });
}

bool StepSideShell(CEffectPrim& p) {
    SolidFollowOwner(p);
    const CRenderObject* source = SolidSourceActor(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        ShellHeading(source, layer, kShellSide);
        // From 0 the alpha reaches 120 in 24 steps. A layer still below that after step 50 keeps
        // the alpha it has.
        if (n <= kShellGlowSteps && layer.alpha < 120) layer.alpha = int16_t(layer.alpha + 5);
    }
    return true;
}

void DrawHalfSphere(CEffectPrim& p, const Matrix& view) {
    // Without its actor the shell has no side to stand on.
    if (!SolidSourceActor(p)) return;
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || !SolidArcWalkable(layer.angle2, kShellBands, {layer.turn})) continue;
        const float r = layer.radius, h = layer.size, ox = layer.corners[1].x, oz = layer.corners[1].z;
        const auto point = [&](int32_t phi, int32_t lambda) {
            const float across = r * SinDeg(phi);
            // phi runs from pole to pole and lambda around the vertical axis, so an angle2 of 180
            // gives half a sphere. At phi 0 and 180 across is 0 and the quads shrink to triangles.
            return Vector3d{ox + across * CosDeg(lambda), r * CosDeg(phi) - h, oz + across * SinDeg(lambda)};
        };
        const QuadPaint paint = {layer.alpha, kQuadBlended, 250, 250, 255, false};
        for (int32_t phi = 0; phi < kShellBands * kShellBandDegrees; phi += kShellBandDegrees) {
            int32_t prev = 0;
            SolidWalkArc(layer.angle2, kShellBands, layer.turn, [&](int32_t j, int32_t lambda) {
                if (j > 0)
                    EmitFullQuad(p, &counter, paint, point(phi, prev), point(phi, lambda),
                                 point(phi + kShellBandDegrees, lambda), point(phi + kShellBandDegrees, prev),
                                 view);
                prev = lambda;
            });
        }
    }
}

bool StepSideHalo(CEffectPrim& p) {
    SolidFollowOwner(p);
    const CRenderObject* source = SolidSourceActor(p);
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = p.m_layers[k];
        // A counter that starts at or below 0 is a delay: from -5 the layer first moves on the
        // sixth step. The state is tested first, so a dead layer doesn't count.
        if (layer.state != 1 || ++layer.counter <= 0) continue;
        // Layers 2 and 3 stand still.
        if (k < 2) ++layer.angle3;
        layer.angle3 = int16_t(SolidWrap360(layer.angle3));
        ShellHeading(source, layer, kShellSide);
        if (layer.alpha < 40) layer.alpha = int16_t(layer.alpha + 5);
    }
    return true;
}

void DrawHaloBand(CEffectPrim& p, const Matrix& view) {
    if (!SolidSourceActor(p)) return;
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        // values[0] sets both how much wider the outer circle is and how far it is pushed: with k
        // = 2 and r = 10 its radius is 12 and its centre lies twice the side offset away, on the
        // opposite side.
        const float r = layer.radius, k = layer.values[0], h = layer.size, r2 = r + 0.1f * r * k;
        const float ca = CosDeg(layer.turn), sa = SinDeg(layer.turn), ox = layer.corners[1].x,
                    oz = layer.corners[1].z;
        DrawShellBand(p, &counter, layer, view, 1, [&](int32_t psi) {
            const float s = SinDeg(psi), c = CosDeg(psi);
            // The outer circle is wider and pushed to the actor's other side: the band opens like a cone.
            return BandPoints{{ox + ca * r * s, r * c - h, oz + sa * r * s},
                              {ca * r2 * s - k * ox, r2 * c - h, sa * r2 * s - k * oz}};
        });
    }
}

bool StepSidePulse(CEffectPrim& p) {
    SolidFollowOwner(p);
    const CRenderObject* source = SolidSourceActor(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        if (n <= 0) continue;
        // values[1] is the phase in degrees that DrawPulseBand turns into size and distance; it
        // grows by 1 a step and starts over once it has reached 90.
        if (layer.values[1] < 90) {
            layer.values[1] += 1;
            layer.alpha = int16_t(std::min(layer.alpha + 10, 60));
        } else {
            // The band starts again small and faint.
            layer.values[1] = 0;
            layer.alpha = 10;
        }
        if (n > kPulseFadeFrom) {
            // The ceiling falls from 56 at n = 31 to 0 at n = 45. It must come after the growth
            // above, which adds to alpha on every step and would otherwise light the band again;
            // from n = 45 on alpha stays 0 and DrawShellBand skips the layer.
            const int32_t limit = 4 * (kPulseFadeEnd - n);
            if (layer.alpha >= limit) layer.alpha = int16_t(std::max(limit, 0));
        }
        layer.angle3 = int16_t(SolidWrap360(layer.angle3 + 1));
        // With a reach of 1 corners[1] is a bare direction, which the draw scales by its own push.
        ShellHeading(source, layer, kPulseSide);
    }
    return true;
}

void DrawPulseBand(CEffectPrim& p, const Matrix& view) {
    if (!SolidSourceActor(p)) return;
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        const int32_t t = SolidWholeDegree(layer.values[1]),
                      t2 = std::min(90, SolidWholeDegree(layer.values[1] + 10));
        const float r = layer.radius, h = layer.size, ox = layer.corners[1].x, oz = layer.corners[1].z;
        const float ca = CosDeg(layer.turn), sa = SinDeg(layer.turn);
        const auto circle = [&](int32_t phase, int32_t psi) {
            // The circle grows as it nears the actor: at phase 0 it is a point 3 + h away, at 90
            // it has the full radius at distance 3. With r = 10 and h = 4, phase 60 gives about
            // 8.7 and 5.
            const float rr = r * SinDeg(phase), push = 3 + h * CosDeg(phase);
            return Vector3d{ca * rr * SinDeg(psi) + ox * push, rr * CosDeg(psi) - h,
                            sa * rr * SinDeg(psi) + oz * push};
        };
        // Each segment twice over, twice as bright.
        DrawShellBand(p, &counter, layer, view, 2, [&](int32_t psi) {
            return BandPoints{circle(t, psi), circle(t2, psi)};
        });
    }
}

}  // namespace

std::span<const PrimRow> SideShellsRows() {
    static constexpr PrimRow kRows[] = {
        {104, StepSideShell, DrawHalfSphere},
        {105, StepSideHalo, DrawHaloBand},
        {106, StepSidePulse, DrawPulseBand},
    };
    return kRows;
}
