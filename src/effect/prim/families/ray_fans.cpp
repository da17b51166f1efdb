// Ray fans: rays leaving the owner in a horizontal fan, one per layer, as thin wedges, tapered
// beams or rows of quads marching inward.
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"

namespace {

constexpr uint8_t kRayFanLive = 1;
constexpr uint16_t kRayFanAdditive = 0;
// A ray holds at most six marching quads.
constexpr int kRayMarchQuads = 6;
constexpr uint8_t kRayWedgeRgb[3] = {0, 0, 255}, kRayQuadRgb[3] = {105, 105, 255};

bool RayFanDrawn(const PrimLayer& layer) { return layer.state == kRayFanLive && layer.alpha > 0; }

// A point of the ray's tilted plane at the heading and length.
Vector3d RaySpoke(const PrimLayer& layer, int heading, float length) {
    return PrimTiltedSpoke(heading, length, layer.turn, layer.values[0]);
}

// One quad over the whole texture, additive, relative to the primitive.
void EmitRayQuad(CEffectPrim& prim, int32_t* counter, const PrimLayer& layer, const Vector3d (&c)[4],
                 const Matrix& view, uint8_t slot, const uint8_t (&rgb)[3], bool onTop) {
    prim.EmitQuad(counter, PrimRecordAlpha(layer.alpha), c[0], c[1], c[2], c[3], view, kRayFanAdditive, slot,
                  0, rgb[0], rgb[1], rgb[2], 0, 1, 0, 1, onTop ? 1 : 0);
}

// The step of the textured rays: the counter, and from the first counted step on the texture frame.
// True when the frame moved.
bool StepTexturedRay(PrimLayer& layer, int32_t motionCount) {
    if (++layer.counter <= 0) return false;
    PrimAdvanceFloatFrame(layer.values[1], motionCount);
    return true;
}

bool StepRayWedges(CEffectPrim& p) {
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers)
        if (layer.state == kRayFanLive) ++layer.counter;
    return true;
}

bool StepRayBeams(CEffectPrim& p) {
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers)
        if (layer.state == kRayFanLive) StepTexturedRay(layer, p.m_motionCount);
    return true;
}

bool StepRayMarch(CEffectPrim& p) {
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kRayFanLive || !StepTexturedRay(layer, p.m_motionCount)) continue;
        // The row flows inward without end: the first quad wraps within one spacing.
        layer.radius -= 1;
        if (layer.radius < 0) layer.radius += layer.size;
    }
    return true;
}

void DrawRayWedges(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!RayFanDrawn(layer)) continue;
        const int a = layer.angle3;
        const Vector3d axis{0, layer.values[0], 0};
        const Vector3d c[4] = {RaySpoke(layer, a - 5, layer.radius), RaySpoke(layer, a + 5, layer.radius),
                               axis, axis};
        EmitRayQuad(p, &counter, layer, c, view, 0, kRayWedgeRgb, true);
    }
}

void DrawRayBeams(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!RayFanDrawn(layer)) continue;
        const int a = layer.angle3;
        const Vector3d c[4] = {RaySpoke(layer, a - 90, 7), RaySpoke(layer, a - 7, layer.radius),
                               RaySpoke(layer, a + 7, layer.radius), RaySpoke(layer, a + 90, 7)};
        EmitRayQuad(p, &counter, layer, c, view, PrimFloatFrameSlot(layer.values[1]), kRayQuadRgb, false);
    }
}

void DrawRayMarch(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!RayFanDrawn(layer)) continue;
        const int a = layer.angle3;
        const float s = layer.size;
        const Vector3d rect[4] = {RaySpoke(layer, a - 160, s), RaySpoke(layer, a - 20, s),
                                  RaySpoke(layer, a + 20, s), RaySpoke(layer, a + 160, s)};
        PrimForMarchRow(kRayMarchQuads, s, layer.radius, [&](float d) {
            // Along the heading only: the tilt turns the quad, not its path.
            const Vector3d move = PrimAlongXZ(a, d);
            const Vector3d c[4] = {Plus(rect[0], move), Plus(rect[1], move), Plus(rect[2], move),
                                   Plus(rect[3], move)};
            EmitRayQuad(p, &counter, layer, c, view, PrimFloatFrameSlot(layer.values[1]), kRayQuadRgb, false);
        });
    }
}

}  // namespace

std::span<const PrimRow> RayFansRows() {
    static constexpr PrimRow kRows[] = {
        {162, StepRayWedges, DrawRayWedges},
        {163, StepRayBeams, DrawRayBeams},
        {164, StepRayMarch, DrawRayMarch},
    };
    return kRows;
}
