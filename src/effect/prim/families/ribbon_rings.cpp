// Ribbon rings: bands of strip-cell quads along circular arcs: hoops, a ring just above the ground
// and a cone ring whose width varies along the arc.
#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

constexpr uint8_t kRibbonLive = 1;
// The arc is walked in this many steps (the cone ring's in half as many); point numbers stop here.
constexpr int kRibbonSteps = 20, kConeSteps = 10, kRibbonLastPoint = 20;
// The cone ring is laid down this many times over.
constexpr int kConePasses = 10;
// The ground ring leaves the rest of the draw once this many triangles are out.
constexpr int32_t kGroundRingTriangleLimit = 256;

// The two edge points of a band at one point of the arc.
struct RibbonEdge {
    Vector3d first, second;
};

// Walks a layer's arc and emits one strip quad between each pair of neighbouring points as the
// segment before the point's number. The point number and the previous edge carry over from one
// call to the next, as the cone ring's passes need.
class RibbonWalk {
public:
    RibbonWalk(CEffectPrim& prim, const Matrix& view, int32_t* counter)
        : m_prim(prim), m_view(view), m_counter(counter) {}

    // edgeAt(angle, point number) gives the edge; the quad goes out only when emit is true.
    template <typename EdgeAt>
    void Arc(const PrimLayer& layer, int steps, bool emit, EdgeAt edgeAt) {
        const int arc = layer.angle2;
        if (arc < 0) return;
        const int step = arc / steps;
        // An arc too short for a whole-degree step draws nothing.
        if (!CEffectPrim::ColumnStepDraws(step)) return;
        for (int t = 0; t <= arc; t += step) {
            // The tables fold the angle into one turn, so a full ring closes exactly on its start.
            const RibbonEdge edge = edgeAt(layer.turn + t, m_point);
            if (m_hasPrevious && emit)
                m_prim.EmitStripQuad(m_counter, m_point - 1, uint16_t(layer.alpha), m_previous.first,
                                     edge.first, edge.second, m_previous.second, m_view, 0);
            m_previous = edge;
            m_hasPrevious = true;
            m_point = std::min(m_point + 1, kRibbonLastPoint);
        }
    }

private:
    CEffectPrim& m_prim;
    const Matrix& m_view;
    int32_t* m_counter;
    int m_point = 0;
    bool m_hasPrevious = false;
    RibbonEdge m_previous;
};

// The start angle advances by the layer's angular speed, whole degrees.
void RibbonTurn(PrimLayer& layer) {
    int turn = TruncClamped(float(layer.turn) + layer.values[1], -32000, 32000);
    if (turn >= 360) turn -= 360;
    layer.turn = int16_t(turn);
}

void DrawHoops(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kRibbonLive) continue;
        const float r = layer.radius, w = layer.size, h = layer.values[0];
        const float cg = CosDeg(layer.angle3), sg = SinDeg(layer.angle3);
        RibbonWalk walk(p, view, &counter);
        walk.Arc(layer, kRibbonSteps, true, [&](int i, int) {
            const float ci = CosDeg(i), si = SinDeg(i);
            return RibbonEdge{{r * cg * ci - w * sg, r * sg * ci + w * cg + h, r * si},
                              {r * cg * ci + w * sg, r * sg * ci - w * cg + h, r * si}};
        });
    }
}

void DrawGroundRing(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kRibbonLive) continue;
        if (counter >= kGroundRingTriangleLimit) continue;
        const float r = layer.radius, w = layer.size;
        const float outer = r + w * CosDeg(layer.angle3), outerY = -(w * SinDeg(layer.angle3) + 3);
        RibbonWalk walk(p, view, &counter);
        walk.Arc(layer, kRibbonSteps, layer.alpha > 0, [&](int i, int) {
            const float ci = CosDeg(i), si = SinDeg(i);
            return RibbonEdge{{r * ci, -3, r * si}, {outer * ci, outerY, outer * si}};
        });
    }
}

void DrawConeRing(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kRibbonLive) continue;
        const float r = layer.radius, cg = CosDeg(layer.angle3), sg = SinDeg(layer.angle3);
        // The passes share the point number and the previous edge: the widths run on from pass to pass.
        RibbonWalk walk(p, view, &counter);
        for (int pass = 0; pass < kConePasses; ++pass)
            walk.Arc(layer, kConeSteps, true, [&](int i, int d) {
                const float ci = CosDeg(i), si = SinDeg(i), w = layer.values[d];
                return RibbonEdge{{r * ci, 0, r * si}, {r * ci + w * cg * ci, -w * sg, r * si + w * cg * si}};
            });
    }
}

bool StepHoopSpin(CEffectPrim& p) {
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kRibbonLive) continue;
        ++layer.counter;
        RibbonTurn(layer);
    }
    return true;
}

bool StepHoopTumble(CEffectPrim& p) {
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kRibbonLive) continue;
        const int n = ++layer.counter;
        if (n <= 0) continue;
        int alpha = layer.alpha;
        if (n <= 25) alpha += 2;
        if (n > 70) alpha -= 2;
        layer.alpha = int16_t(std::max(alpha, 0));
        layer.radius *= 1.01f;
        int tilt = layer.angle3 + 1 + (EffectRand() % 2 == 0 ? 1 : 0);
        if (tilt >= 360) tilt -= 360;
        layer.angle3 = int16_t(tilt);
        RibbonTurn(layer);
    }
    return true;
}

bool StepGroundRing(CEffectPrim& p) {
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kRibbonLive) continue;
        if (layer.angle3 < 0) layer.angle3 = 0;
        const int n = ++layer.counter;
        if (layer.turn >= 360) layer.turn = int16_t(layer.turn - 360);
        if (n < 9) {
            // The bright ring or the dim one.
            layer.alpha =
                int16_t(layer.angle == 0 ? std::min(layer.alpha + 10, 80) : std::min(layer.alpha + 5, 40));
            continue;
        }
        layer.alpha = int16_t(layer.alpha - 30);
        if (layer.alpha < 0) {
            layer.alpha = 0;
            layer.state = 0;
        }
    }
    return true;
}

bool StepConeRing(CEffectPrim& p) {
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kRibbonLive) continue;
        const int n = ++layer.counter;
        if (n <= 10 && layer.alpha < 100) ++layer.alpha;
    }
    return true;
}

}  // namespace

std::span<const PrimRow> RibbonRingsRows() {
    static constexpr PrimRow kRows[] = {
        {73, StepGroundRing, DrawGroundRing},
        {74, StepConeRing, DrawConeRing},
        {77, StepHoopSpin, DrawHoops},
        {91, StepHoopTumble, DrawHoops},
    };
    return kRows;
}
