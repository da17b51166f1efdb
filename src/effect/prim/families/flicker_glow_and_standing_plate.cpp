// Flicker glow (156): a bobbing glow above the owner whose outline jumps every frame, softened by four
// faint side copies. Standing plate (160): a plate standing on the owner that fades in, in a colour
// scheme, with a breathing second copy.
#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/facing_quad_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

// Both effects step layer 0 alone, after a shared start that turns them to the camera and moves
// them to the owner. The step stores a base point, a pulse angle and, for the plate, the alpha;
// the draw builds the corners from these, reorders them where needed and emits whole quads. The
// draws walk all layers but skip those that are off or have no alpha. The glow draws random
// numbers while drawing, so its shape isn't fixed by the stepped state.
constexpr uint8_t kGlowLayerLives = 1;
constexpr float kGlowRide = 6, kGlowBob = 3, kGlowSideShift = 0.2f;
// The fade adds on steps 1 to 29: the fast kind gains 8 a step, 232 in all, while the others gain
// 3 and reach their cap of 60 on step 20 when launched at 0.
constexpr int32_t kPlateFadeSteps = 30;
constexpr uint8_t kPlateFastKind = 31;
constexpr int16_t kPlateSlowCap = 60;

// Layer 0 alone is stepped: face the camera, follow the owner, count; false while layer 0 is off.
bool FlickerPlateSteps(CEffectPrim& p) {
    // Facing and following happen even while layer 0 is off; only the caller's own stepping
    // depends on the result.
    FacePrimToCamera(p);
    if (p.m_owner) p.m_pos = p.m_owner->m_pos;
    return p.m_layers[0].state == kGlowLayerLives;
}

bool FlickerPlateDrawn(const PrimLayer& layer) { return layer.state == kGlowLayerLives && layer.alpha > 0; }

// One subtraction is enough only while the angle is below 360 and the increment is at most a full
// turn.
void GlowAdvanceDegrees(float& angle, float by) {
    angle += by;
    if (angle >= 360) angle -= 360;
}

// The emitter's corner order 2, 1, 4, 3.
void PlateMirror(const Vector3d (&c)[4], Vector3d (&out)[4]) {
    // The input and output must be different arrays, as c[0] is still read after out[0] has been
    // written.
    out[0] = c[1];
    out[1] = c[0];
    out[2] = c[3];
    out[3] = c[2];
}

struct PlateQuad {
    uint8_t red, green, blue;
    uint16_t blend;
};

// The quads of each pass, at most two; a pass of none draws nothing.
struct PlateScheme {
    int scheme;
    bool mirrored;
    // Pass 0 uses the steady radius and pass 1 the breathing one; the count says how many of the
    // pass's quads are real, the rest being fillers.
    int counts[2];
    PlateQuad quads[2][2];
};

constexpr PlateQuad kPlateWhite = {255, 255, 255, 1}, kPlateNone = {0, 0, 0, 0};

// Scheme 20 lays two reds over each other in both passes, and 21 leaves out the breathing pass.
constexpr PlateScheme kPlateSchemes[] = {
    {0, false, {1, 1}, {{kPlateWhite, kPlateNone}, {kPlateWhite, kPlateNone}}},
    {3, false, {1, 1}, {{kPlateWhite, kPlateNone}, {kPlateWhite, kPlateNone}}},
    {19, true, {1, 1}, {{{205, 255, 205, 0}, kPlateNone}, {{105, 255, 105, 0}, kPlateNone}}},
    {20, true, {2, 2}, {{{255, 5, 5, 0}, {255, 155, 155, 0}}, {{255, 5, 5, 0}, {255, 155, 155, 0}}}},
    {21, true, {1, 0}, {{{225, 255, 225, 1}, kPlateNone}, {kPlateNone, kPlateNone}}},
};

// A scheme outside the table gives null, and the draw then skips the layer.
const PlateScheme* PlateSchemeOf(uint8_t scheme) {
    for (const PlateScheme& s : kPlateSchemes)
        if (s.scheme == int8_t(scheme)) return &s;
    return nullptr;
}

// A square or one of two rectangles inscribed in the circle; any other spacing has no area.
void PlateDegrees(float spacing, int first, int (&degrees)[4]) {
    // The steps go s1, s2, s1, and the closing gap equals s2. Spacing 1 from 0 degrees gives 0,
    // 300, 180 and 120, a rectangle whose opposite corners lie 180 degrees apart.
    int s1 = 0, s2 = 0;
    if (spacing == 0) {
        s1 = 90, s2 = 90;
    } else if (spacing == 1) {
        s1 = 60, s2 = 120;
    } else if (spacing == 2) {
        s1 = 130, s2 = 50;
    }
    degrees[0] = first;
    degrees[1] = FoldDegrees(degrees[0] - s1);
    degrees[2] = FoldDegrees(degrees[1] - s2);
    degrees[3] = FoldDegrees(degrees[2] - s1);
}

// The plate's corners of radius r, its far edge on the line through its foot point.
void PlateCorners(const CEffectPrim& p, const PrimLayer& layer, float r, Vector3d (&c)[4]) {
    int degrees[4];
    PlateDegrees(layer.values[10], FoldDegrees(layer.angle2), degrees);
    for (int k = 0; k < 4; ++k) c[k] = OnFlatCircle(r, degrees[k]);
    // Moving the largest z to 0 before the rotation makes the plate turn about that edge. Done
    // afterwards, the plate would turn about its centre and leave its foot point.
    const float farZ = std::max({c[0].z, c[1].z, c[2].z, c[3].z});
    for (Vector3d& corner : c) corner.z -= farZ;
    RotateQuadXY(&c[0], &c[1], &c[2], &c[3], p.m_layers[0].angle, p.m_layers[1].angle);
    for (Vector3d& corner : c) corner = Plus(corner, layer.corners[0]);
}

bool StepFlickerGlow(CEffectPrim& p) {
    if (!FlickerPlateSteps(p)) return true;
    PrimLayer& glow = p.m_layers[0];
    ++glow.counter;
    // The pulse angle repeats after 72 steps and the bob after 360, so the two drift against each
    // other.
    GlowAdvanceDegrees(glow.depth(), 5);
    glow.turn = int16_t(glow.turn + 1 >= 360 ? glow.turn + 1 - 360 : glow.turn + 1);
    glow.corners[2].y = p.m_pos.y - kGlowRide;
    // The bob keeps the glow between 3 and 9 below the owner's y value, around the rest height
    // stored in corners[2].
    glow.corners[0] = {p.m_pos.x, p.m_pos.y - kGlowRide + kGlowBob * SinDeg(glow.turn), p.m_pos.z};
    return true;
}

// The corner steps are drawn anew every frame, so the outline flickers even without a step.
void DrawFlickerGlow(CEffectPrim& p, const Matrix& view) {
    if (!PrimGameRuns()) return;
    // Layer 0 picks the side colour for every layer.
    const bool blueSides = p.m_layers[0].bytes[1] == 1;
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (!FlickerPlateDrawn(layer)) continue;
        // The draw resets a pulse angle outside 0 to 359 itself, as the step advances only layer
        // 0.
        if (layer.depth() >= 360 || layer.depth() < 0) layer.depth() = 0;
        const float u = layer.radius * (1 + 0.05f * SinDeg(int(layer.depth())));
        int degrees[4] = {FoldDegrees(layer.angle2)};
        // Each gap is 85 to 100 degrees. Three of them make 255 to 300, which leaves 60 to 105 for
        // the last, so the corners keep their order round the circle.
        for (int k = 1; k < 4; ++k) degrees[k] = FoldDegrees(degrees[k - 1] + 85 + EffectRand() % 16);
        Vector3d c[4], order[4];
        CameraSquareAt(p, u, degrees, layer.corners[0], c);
        PlateMirror(c, order);
        const uint8_t slot = layer.bytes[0];
        EmitWholeQuad(p, &counter, layer.alpha, order, view, {1, slot, true, 255, 255, 255, false});
        const QuadLook side = blueSides ? QuadLook{0, slot, true, 5, 5, 255, false}
                                        : QuadLook{0, slot, true, 255, 255, 255, false};
        // The four copies are pushed 0.2 along x and z at half alpha, which blurs the edge of the
        // main quad.
        static constexpr Vector3d kShifts[4] = {
            {kGlowSideShift, 0, 0}, {-kGlowSideShift, 0, 0}, {0, 0, kGlowSideShift}, {0, 0, -kGlowSideShift}};
        for (const Vector3d& shift : kShifts) {
            Vector3d moved[4];
            for (int k = 0; k < 4; ++k) moved[k] = Plus(order[k], shift);
            EmitWholeQuad(p, &counter, layer.alpha / 2, moved, view, side);
        }
    }
}

bool StepStandingPlate(CEffectPrim& p) {
    if (!FlickerPlateSteps(p)) return true;
    PrimLayer& plate = p.m_layers[0];
    const int32_t n = ++plate.counter;
    if (n < kPlateFadeSteps) {
        if (plate.kind() == kPlateFastKind)
            plate.alpha = int16_t(plate.alpha + 8);
        else
            plate.alpha = std::min<int16_t>(int16_t(plate.alpha + 3), kPlateSlowCap);
    }
    plate.alpha = std::clamp<int16_t>(plate.alpha, 0, 255);
    GlowAdvanceDegrees(plate.depth(), 1);
    // Only x and z follow the owner; the height stays at the one held in corners[2].
    plate.corners[0] = {p.m_pos.x, plate.corners[2].y, p.m_pos.z};
    return true;
}

void DrawStandingPlate(CEffectPrim& p, const Matrix& view) {
    if (!PrimGameRuns()) return;
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        const PlateScheme* scheme = PlateSchemeOf(layer.scheme());
        if (!FlickerPlateDrawn(layer) || !scheme) continue;
        // The second radius swings 5% either side of the first.
        const float radii[2] = {layer.radius, layer.radius * (1 + 0.05f * SinDeg(int(layer.depth())))};
        for (int pass = 0; pass < 2; ++pass) {
            Vector3d c[4], mirrored[4];
            PlateCorners(p, layer, radii[pass], c);
            PlateMirror(c, mirrored);
            for (int q = 0; q < scheme->counts[pass]; ++q) {
                const PlateQuad& quad = scheme->quads[pass][q];
                EmitWholeQuad(p, &counter, layer.alpha, scheme->mirrored ? mirrored : c, view,
                              {quad.blend, layer.bytes[0], true, quad.red, quad.green, quad.blue, false});
            }
        }
    }
}

}  // namespace

std::span<const PrimRow> FlickerGlowAndStandingPlateRows() {
    // The span refers to this table, hence the static storage.
    static constexpr PrimRow kRows[] = {
        {156, StepFlickerGlow, DrawFlickerGlow},
        {160, StepStandingPlate, DrawStandingPlate},
    };
    return kRows;
}
