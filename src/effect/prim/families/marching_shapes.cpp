// Marching shapes: camera-facing shapes sent from a point above the primitive toward a target, as a
// widening row of fourteen or as a shot of five that arrives after a set number of steps.
#include <algorithm>
#include <cmath>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/families/solid_quads.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

constexpr uint8_t kShapeLive = 1;
constexpr uint16_t kShapeAdditive = 0, kShapeBlended = 1;
// The shapes start this far above the primitive.
constexpr float kShapeLift = 12;
// The row's shapes k = 4 .. 17; the shot's five copies.
constexpr int kRowFirst = 4, kRowLast = 17, kShotCopies = 5;
// Corner orders: as built, and mirrored left to right.
constexpr int kShapeDirect[4] = {0, 1, 2, 3}, kShapeMirrored[4] = {1, 0, 3, 2};

struct ShapeLook {
    const int* order;
    uint16_t blend;
    uint8_t rgb[3];
};

// Where the shapes of a layer travel from and how far the target lies.
struct ShapePath {
    Vector3d base;
    float reach;  // the horizontal distance from the base to the target
    int heading;
};

ShapePath PathOf(const CEffectPrim& prim, const PrimLayer& layer) {
    const Vector3d base{prim.m_pos.x, prim.m_pos.y - kShapeLift, prim.m_pos.z};
    const float dx = layer.corners[0].x - base.x, dz = layer.corners[0].z - base.z;
    return {base, std::sqrt(dx * dx + dz * dz), layer.angle3};
}

// The layer's shape of half diagonal r, centred `along` units along the path.
void ShapeAt(const CEffectPrim& prim, const PrimLayer& layer, const ShapePath& path, float r, float along,
             Vector3d (&out)[4]) {
    int angles[4];
    PrimSpacedCornerAngles(layer.angle2, layer.values[10], angles);
    const Vector3d centre = PrimAlongXZ(path.heading, along);
    PrimFacingCorners(prim, r, angles, 0, 0, out);
    for (Vector3d& c : out) {
        c.Add(path.base);
        c.Add(centre);
    }
}

void EmitShape(CEffectPrim& prim, int32_t* counter, const Vector3d (&c)[4], const ShapeLook& look, int alpha,
               uint8_t slot, const Matrix& view) {
    const int* o = look.order;
    prim.EmitQuad(counter, PrimRecordAlpha(alpha), c[o[0]], c[o[1]], c[o[2]], c[o[3]], view, look.blend, slot,
                  1, look.rgb[0], look.rgb[1], look.rgb[2], 0, 1, 0, 1, 0);
}

int ClampShapeAlpha(int alpha) { return std::clamp(alpha, 0, 255); }

float Breathing(const PrimLayer& layer) {
    return 0.05f * layer.radius * SinDeg(PrimDegrees(layer.values[8]));
}

bool ShapeDrawn(const PrimLayer& layer) { return layer.state == kShapeLive && layer.alpha >= 1; }

const ShapeLook* ShotLookOf(int scheme) {
    static constexpr ShapeLook kShots[] = {
        {kShapeMirrored, kShapeAdditive, {55, 55, 255}},
        {kShapeMirrored, kShapeAdditive, {105, 105, 255}},
        {kShapeMirrored, kShapeAdditive, {75, 75, 255}},
        {kShapeMirrored, kShapeAdditive, {85, 85, 255}},
    };
    return scheme >= 0 && scheme < 4 ? &kShots[scheme] : nullptr;
}

bool StepShapeRow(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimLayer& lead = p.m_layers[0];
    if (lead.state != kShapeLive) return true;
    const int32_t n = ++lead.counter;
    // The row's texture frame moves on every fourth step.
    if (n % 4 == 0) {
        const int next = int8_t(lead.flag()) + 1;
        lead.flag() = uint8_t(next >= p.m_motionCount ? 0 : next);
    }
    if (n < 30) lead.alpha = int16_t(ClampShapeAlpha(lead.alpha + 10));
    if (n > 80) lead.alpha = int16_t(ClampShapeAlpha(lead.alpha - 3));
    return true;
}

void DrawShapeRow(CEffectPrim& p, const Matrix& view) {
    static constexpr ShapeLook kPlain = {kShapeDirect, kShapeBlended, {255, 255, 255}};
    static constexpr ShapeLook kRippled = {kShapeMirrored, kShapeAdditive, {255, 150, 150}};
    const int scheme = int8_t(p.m_layers[0].scheme());
    const ShapeLook* look = scheme == 0 || scheme == 3 ? &kPlain : scheme == 4 ? &kRippled : nullptr;
    if (!look) return;
    const int32_t textures = p.Divisor(p.m_motionCount);
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!ShapeDrawn(layer)) continue;
        const ShapePath path = PathOf(p, layer);
        const int flag = int8_t(layer.bytes[0]);
        for (int k = kRowFirst; k <= kRowLast; ++k) {
            // Small near the start, larger and larger toward the target and beyond.
            const float r = float(k) * layer.radius * float(k + 46) / 700 + Breathing(layer);
            Vector3d c[4];
            ShapeAt(p, layer, path, r, float(k) * path.reach / 12, c);
            // The rippled look shows the frames along the row.
            const int slot = look == &kRippled ? ((flag + k) % textures + textures) % textures : flag;
            EmitShape(p, &counter, c, *look, layer.alpha, uint8_t(slot), view);
        }
    }
}

bool StepShapeShot(CEffectPrim& p) {
    PrimFaceCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kShapeLive) continue;
        const int32_t n = ++layer.counter;
        layer.angle2 = int16_t(SolidWrap360(layer.angle2 + 1));
        if (n < 10) layer.alpha = int16_t(ClampShapeAlpha(layer.alpha + 25));
        if (n > 40) layer.alpha = int16_t(ClampShapeAlpha(layer.alpha - 5));
    }
    return true;
}

void DrawShapeShot(CEffectPrim& p, const Matrix& view) {
    const ShapeLook* look = ShotLookOf(int8_t(p.m_layers[0].scheme()));
    if (!look) return;
    // The number of steps the lead shape takes to the target.
    const float flight = float(p.Divisor(int32_t(int8_t(p.m_layers[0].bytes[5]))));
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (!ShapeDrawn(layer)) continue;
        const ShapePath path = PathOf(p, layer);
        const float r = layer.radius + Breathing(layer);
        // The lead, then four faint copies 2, 4, 6 and 8 units behind it.
        for (int j = 0; j < kShotCopies; ++j) {
            const float along = std::max(path.reach * float(layer.counter) / flight - float(2 * j), 0.0f);
            Vector3d c[4];
            ShapeAt(p, layer, path, r, along, c);
            const int alpha = j == 0 ? layer.alpha : std::max(layer.alpha - 20 * (5 + j), 0);
            EmitShape(p, &counter, c, *look, alpha, layer.bytes[0], view);
        }
    }
}

}  // namespace

std::span<const PrimRow> MarchingShapesRows() {
    static constexpr PrimRow kRows[] = {
        {133, StepShapeRow, DrawShapeRow},
        {134, StepShapeShot, DrawShapeShot},
    };
    return kRows;
}
