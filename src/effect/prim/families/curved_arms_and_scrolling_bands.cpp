// Curved arms and scrolling bands: arms around the owner, one per layer, as two rows of quads
// marching inward along a bent path, or as a band of three pieces over which the texture scrolls.
#include <algorithm>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"

namespace {

constexpr uint8_t kArmLive = 1;
constexpr uint16_t kArmAdditive = 0;
constexpr int kArmRowQuads = 7;
// The distances at which an arm turns by a further 5 degrees.
constexpr float kArmBends[] = {20, 33, 46, 59, 71, 84};
constexpr int kArmBendTurn = 5;

bool ArmDrawn(const PrimLayer& layer) { return layer.state == kArmLive && layer.alpha > 0; }

// The counter, and from the first counted step on the texture frame; true when the frame moved.
bool StepArmFrame(PrimLayer& layer, int32_t motionCount) {
    if (++layer.counter <= 0) return false;
    PrimAdvanceFloatFrame(layer.values[1], motionCount);
    return true;
}

struct ArmPoint {
    Vector3d at;
    int heading;  // the arm's heading there
};

// The point d along the bent arm of heading a: whole pieces up to each bend passed, then the rest.
ArmPoint AlongBentArm(int a, float d) {
    ArmPoint p{{0, 0, 0}, a};
    float passed = 0;
    for (float bend : kArmBends) {
        if (!(d > bend)) break;
        p.at.Add(PrimAlongXZ(p.heading, bend - passed));
        passed = bend;
        p.heading += kArmBendTurn;
    }
    p.at.Add(PrimAlongXZ(p.heading, d - passed));
    p.heading = PrimWrapDegree(p.heading);
    return p;
}

// One row of an arm: quads of half spread `inner` and `outer` degrees about the local heading.
struct ArmRow {
    float first;
    int inner, outer;
    uint8_t rgb[3];
};

// The ends of a band's cross line: at +w and at -w across it. The -w side runs on the outside of
// the band's turns.
struct BandEdge {
    Vector3d plus, minus;
};

struct BandLook {
    uint16_t alpha;
    uint8_t slot;
    uint8_t rgb[3];
};

// One band piece from the edge along the heading, its sides plusLength and minusLength long, as two
// quads split where the scroll phase p puts the texture's seam. Returns the far edge.
BandEdge EmitBandPiece(CEffectPrim& prim, int32_t* counter, const BandEdge& from, int heading,
                       float plusLength, float minusLength, float p, const BandLook& look,
                       const Matrix& view) {
    const auto ahead = [&](const Vector3d& base, float length) {
        Vector3d moved = PrimAlongXZ(heading, length);
        moved.Add(base);
        return moved;
    };
    const BandEdge seam{ahead(from.plus, plusLength * (1 - p)), ahead(from.minus, minusLength * (1 - p))};
    const BandEdge to{ahead(from.plus, plusLength), ahead(from.minus, minusLength)};
    const auto emit = [&](const BandEdge& near, const BandEdge& far, float uLeft, float uRight) {
        prim.EmitQuad(counter, look.alpha, near.plus, far.plus, far.minus, near.minus, view, kArmAdditive,
                      look.slot, 0, look.rgb[0], look.rgb[1], look.rgb[2], 0, 1, uLeft, uRight, 0);
    };
    emit(from, seam, p, 1);
    emit(seam, to, 0, p);
    return to;
}

bool StepCurvedArms(CEffectPrim& p) {
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kArmLive || !StepArmFrame(layer, p.m_motionCount)) continue;
        layer.alpha = int16_t(std::min(layer.alpha + 2, 255));
        // The two rows march inward at their own speeds and wrap within one spacing.
        const float first = layer.radius - 0.66f, second = layer.values[10] - 1.0f;
        layer.radius = first < 0 ? first + layer.size : first;
        layer.values[10] = second < 0 ? second + layer.size : second;
    }
    return true;
}

void DrawCurvedArms(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!ArmDrawn(layer)) continue;
        const float s = layer.size;
        const ArmRow rows[2] = {{layer.radius, 15, 165, {65, 65, 255}},
                                {layer.values[10], 25, 155, {35, 35, 255}}};
        for (const ArmRow& row : rows)
            PrimForMarchRow(kArmRowQuads, s, row.first, [&](float d) {
                const ArmPoint o = AlongBentArm(layer.angle3, d);
                const int turns[4] = {o.heading - row.outer, o.heading - row.inner, o.heading + row.inner,
                                      o.heading + row.outer};
                Vector3d c[4];
                for (int i = 0; i < 4; ++i) {
                    c[i] = PrimTiltedSpoke(turns[i], s, layer.turn, layer.values[0]);
                    c[i].Add(o.at);
                }
                p.EmitQuad(&counter, PrimRecordAlpha(layer.alpha), c[0], c[1], c[2], c[3], view, kArmAdditive,
                           PrimFloatFrameSlot(layer.values[1]), 0, row.rgb[0], row.rgb[1], row.rgb[2], 0, 1,
                           0, 1, 0);
            });
    }
}

bool StepScrollBands(CEffectPrim& prim) {
    PrimFollowOwner(prim);
    for (PrimLayer& layer : prim.m_layers) {
        if (layer.state != kArmLive || !StepArmFrame(layer, prim.m_motionCount)) continue;
        const float p = layer.values[9] + layer.values[2];
        layer.values[9] = p >= 1.0f ? p - 1.0f : p;
    }
    return true;
}

void DrawScrollBands(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : prim.m_layers) {
        if (!ArmDrawn(layer)) continue;
        const int a = layer.angle3;
        const float w = layer.radius, h = layer.values[0], p = layer.values[9];
        BandLook look{PrimRecordAlpha(layer.alpha), PrimFloatFrameSlot(layer.values[1]), {155, 155, 255}};
        if (layer.values[3] == 1.0f) look.rgb[0] = look.rgb[1] = 30;
        // The band leaves the centre across heading a, straight for 24 units and then turning by 20
        // degrees twice.
        BandEdge edge{PrimAlongXZ(a, w), PrimAlongXZ(a, -w)};
        edge.plus.y = edge.minus.y = h;
        edge = EmitBandPiece(prim, &counter, edge, a + 90, 24, 24, p, look, view);
        edge = EmitBandPiece(prim, &counter, edge, a + 70, 32, 40, p, look, view);
        EmitBandPiece(prim, &counter, edge, a + 50, 32, 40, p, look, view);
    }
}

}  // namespace

std::span<const PrimRow> CurvedArmsAndScrollingBandsRows() {
    static constexpr PrimRow kRows[] = {
        {165, StepCurvedArms, DrawCurvedArms},
        {166, StepScrollBands, DrawScrollBands},
    };
    return kRows;
}
