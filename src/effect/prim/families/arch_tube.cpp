// Arch tube: the rows of their ids, crackling arches that spring from the owner and turn about it;
// layer 0 as a jittering three-sided tube, layers 1..3 as red ribbons joined to layer 0's rings.
#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"

namespace {

// The profile holds 21 angles: more rings would read past it.
constexpr int kArchMaxRings = kPrimLayerValueCount - 1;
constexpr int kArchFirstDrawn = 1, kArchLastDrawn = 18;

int ArchRings(const PrimLayer& layer) { return TruncClamped(layer.corners[1].y, 0, kArchMaxRings); }

float ArchJitter() { return float(EffectRand() % 7) * 0.1f - 0.3f; }

Vector3d ArchAdd(const Vector3d& a, const Vector3d& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// Ring r's point before the base is added: its reach along the heading and its height on the arch.
Vector3d ArchRingPoint(const PrimLayer& layer, int r, const Vector3d& jitter) {
    const float angle = layer.values[r];
    const float reach = angle > 0 ? angle / 90 * layer.radius : 0;
    const float rise = layer.corners[1].x * layer.radius * PrimSin(TruncClamped(angle, -3600, 3600));
    return {jitter.x + reach * PrimCos(layer.angle3), jitter.y - 2 - rise,
            jitter.z + reach * PrimSin(layer.angle3)};
}

bool StepArchTube(CEffectPrim& p) {
    if (p.m_owner) p.m_pos = p.m_owner->m_pos;
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = p.m_layers[k];
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        layer.corners[0] = {p.m_pos.x, p.m_pos.y - 10, p.m_pos.z};
        if (n <= 0) continue;
        if (n > 10 * k) layer.angle3 = int16_t(PrimWrapDegree(layer.angle3 + (layer.angle == 1 ? 2 : -2)));
        if (n > 60) layer.alpha = int16_t(std::max(layer.alpha - 6, 0));
        if (n != 1) continue;
        const int rings = ArchRings(layer);
        for (int pass = 0; pass < kPrimLayerValueCount; ++pass) {
            layer.values[0] += 9;
            if (layer.values[0] > 180) {
                layer.values[0] = 180;
                continue;
            }
            for (int m = rings; m >= 1; --m) layer.values[m] = layer.values[m - 1];
        }
    }
    return true;
}

void DrawArchTube(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    // Layer 0's ring edges at 360 degrees, which the ribbons of the other layers join; (0, 0, 0) unless
    // drawn.
    Vector3d kept[kArchLastDrawn + 1][2] = {};
    for (int w = 0; w < kPrimLayerCount; ++w) {
        const PrimLayer& layer = prim.m_layers[w];
        const int rings = ArchRings(layer);
        // Every frame, drawn or not; the ring past the last has none.
        Vector3d jitter[kArchMaxRings + 1] = {};
        for (int i = 0; i < rings; ++i) {
            const float j = ArchJitter(), k = ArchJitter(), l = ArchJitter();
            jitter[i] = {k, j, l};
        }
        if (layer.state != 1 || layer.alpha < 1 || layer.counter < 1 || rings <= 0) continue;
        for (int r = kArchFirstDrawn; r < rings && r <= kArchLastDrawn; ++r) {
            const Vector3d p = ArchRingPoint(layer, r, jitter[r]),
                           next = ArchRingPoint(layer, r + 1, jitter[r + 1]);
            Vector3d o[4];
            PrimTubeOffsets(layer.size, PrimTubeSide(p, next), 0, o);
            const Vector3d a = ArchAdd(p, layer.corners[0]), b = ArchAdd(next, layer.corners[0]);
            if (w > 0) {
                const int alpha = w == 1 ? layer.alpha / 3 : w == 2 ? layer.alpha / 2 : layer.alpha;
                prim.EmitQuad(&counter, PrimRecordAlpha(alpha), ArchAdd(a, o[3]), ArchAdd(b, o[3]),
                              kept[r][1], kept[r][0], view, 0, 0, 1, 255, 0, 0, 0, 1, 0, 1, 0);
                continue;
            }
            const int ringAlpha = layer.alpha - 5 * r;
            for (int t = 1; t <= 3 && ringAlpha > 0; ++t) {
                uint8_t green = uint8_t(3 * r), blue = uint8_t(3 * r);
                if (layer.angle2 == 3) {
                    green = uint8_t(EffectRand() % 51);
                    blue = uint8_t(100 + EffectRand() % 26);
                }
                prim.EmitQuad(&counter, PrimRecordAlpha(ringAlpha), ArchAdd(a, o[t]), ArchAdd(b, o[t]),
                              ArchAdd(b, o[t - 1]), ArchAdd(a, o[t - 1]), view, 0, 0, 1, 255, green, blue, 0,
                              1, 0, 1, 0);
            }
            kept[r][0] = ArchAdd(a, o[3]);
            kept[r][1] = ArchAdd(b, o[3]);
        }
    }
}

}  // namespace

std::span<const PrimRow> ArchTubeRows() {
    static constexpr PrimRow kRows[] = {
        {135, StepArchTube, DrawArchTube},
    };
    return kRows;
}
