// Camera-plane rays and flat ground strips: the rows of their ids, wedges of light facing the camera,
// rectangles lying flat under the owner and strips that slide along their heading and wrap.
#include <algorithm>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"

namespace {

// Steps and draws layered quads for three effect ids, with a step and a draw function bound to
// each in the table at the end. The step counts the layers whose state is 1, takes their alpha
// through a rise, a hold and a fall, and leaves the result in the layer fields that the draw then
// reads. The yaw and pitch of the camera sit in the angle fields of layers 0 and 1, so rays face
// the current camera only after their step has run.
constexpr uint16_t kRayAdditive = 0, kRayAlphaBlend = 1;
constexpr float kStripLift = -6, kStripWrap = 200;

struct StripLook {
    uint8_t red, green, blue;
    uint16_t blend;
    uint8_t onTop;
    bool drawn;
};

// Codes 0..2, 10..12, 20..22 and 30..32: a hue by the tens, a shade by the units.
StripLook StripLookOf(int8_t code) {
    const int hue = code / 10, shade = code % 10;
    // The shade test also drops the gaps between tens: code 13 gives hue 1 and shade 3 and is not
    // drawn. Code 31 gives hue 3 and shade 1, so deep is 65 and the strip is additive and on top.
    if (code < 0 || hue > 3 || shade > 2) return {0, 0, 0, 0, 0, false};
    const auto pale = uint8_t(225 - 20 * shade);
    switch (hue) {
        case 0: return {pale, pale, 255, kRayAlphaBlend, 0, true};
        case 1: return {255, 255, pale, kRayAlphaBlend, 0, true};
        case 2: return {pale, 255, pale, kRayAlphaBlend, 0, true};
        default: {
            const auto deep = uint8_t(105 - 40 * shade);
            return {deep, deep, 255, kRayAdditive, 1, true};
        }
    }
}

Vector3d RaySum(const Vector3d& a, const Vector3d& b, const Vector3d& c) {
    return {a.x + b.x + c.x, a.y + b.y + c.y, a.z + b.z + c.z};
}

// The camera-facing angles without following the owner: rays and strips stay where launched.
void RayFaceCamera(CEffectPrim& prim) {
    const PrimFacing facing = CameraFacingAngles();
    // Layers 0 and 1 hold the angles for the whole primitive, so they are written even when those
    // layers are not active themselves.
    prim.m_layers[0].angle = facing.yaw;
    prim.m_layers[1].angle = facing.pitch;
}

bool StepRayFade(CEffectPrim& p) {
    RayFaceCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        // From alpha 0 this reaches 180 at count 10, holds through count 20, then loses 15 a step
        // and is back at 0 at count 32. The floor keeps alpha from going negative, since the
        // counter runs on.
        if (n <= 10) layer.alpha = int16_t(layer.alpha + 18);
        if (n >= 21) layer.alpha = int16_t(std::max(layer.alpha - 15, 0));
    }
    return true;
}

void DrawCameraRays(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    const int16_t yaw = p.m_layers[0].angle, pitch = p.m_layers[1].angle;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha < 1) continue;
        struct Wedge {
            int half;
            uint16_t alpha;
            uint8_t red, green, blue;
        };
        const Wedge wedges[2] = {{3, PrimRecordAlpha(layer.alpha / 2), 255, 255, 255},
                                 {5, PrimRecordAlpha(layer.alpha), 130, 130, 255}};
        for (const Wedge& w : wedges) {
            // p0 and p3 both stay at the origin, which folds the quad into a triangle with its tip
            // there. Half angles of 3 and 5 degrees lay a narrow white core at half alpha over the
            // same axis as a wider blue wedge.
            Vector3d p0{}, p1 = PrimAlongXZ(layer.angle3 - w.half, layer.radius),
                           p2 = PrimAlongXZ(layer.angle3 + w.half, layer.radius), p3{};
            RotateQuadXY(&p0, &p1, &p2, &p3, yaw, pitch);
            p.EmitQuad(&counter, w.alpha, p0, p1, p2, p3, view, kRayAdditive, 0, 0, w.red, w.green, w.blue, 0,
                       1, 0, 1, 0);
        }
    }
}

bool StepGroundQuadFade(CEffectPrim& p) {
    PrimFaceCameraAndFollow(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        // From alpha 0 this climbs to 80 at count 20, holds through count 50 and reaches 0 again
        // at count 90.
        if (n <= 20) layer.alpha = int16_t(layer.alpha + 4);
        if (n >= 51) layer.alpha = int16_t(std::max(layer.alpha - 2, 0));
    }
    return true;
}

void DrawGroundRect(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha < 1) continue;
        const int b = layer.angle3;
        // The rectangle is shifted sideways by values[0] towards heading - 90, the side that right
        // also points to. Radius and size are half extents, so it covers twice the radius along
        // the heading and twice the size across it.
        const Vector3d centre = PrimAlongXZ(b - 90, layer.values[0]);
        const Vector3d ahead = PrimAlongXZ(b, layer.radius), behind = PrimAlongXZ(b + 180, layer.radius);
        const Vector3d left = PrimAlongXZ(b + 90, layer.size), right = PrimAlongXZ(b - 90, layer.size);
        p.EmitQuad(&counter, PrimRecordAlpha(layer.alpha), RaySum(centre, ahead, left),
                   RaySum(centre, behind, left), RaySum(centre, behind, right), RaySum(centre, ahead, right),
                   view, kRayAlphaBlend, 0, 0, 255, 255, 255, 0, 1, 0, 1, 0);
    }
}

bool StepSlidingStrip(CEffectPrim& p) {
    RayFaceCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        const bool fast = int8_t(layer.flag()) >= 10;
        if (n <= 10) layer.alpha = int16_t(layer.alpha + (fast ? 20 : 12));
        // A fast strip gains speed before it moves, so the new speed already counts in this step.
        if (fast) layer.values[3] += 0.05f;
        layer.values[1] += layer.values[3];
        // One subtraction keeps the overshoot: 199.5 moved by 1 becomes 0.5, not 0. It brings the
        // position back below the wrap length only while a step is no longer than that length.
        if (layer.values[1] >= kStripWrap) layer.values[1] -= kStripWrap;
        if (n >= 21) layer.alpha = int16_t(std::max(layer.alpha - (fast ? 2 : 4), 0));
    }
    return true;
}

void DrawSlidingStrip(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1 || layer.alpha < 1) continue;
        const StripLook look = StripLookOf(int8_t(layer.flag()));
        if (!look.drawn) continue;
        const int b = layer.angle3;
        // Radius sets the near end back from the sliding position, and values[2] is the length:
        // position 50, radius 20 and length 30 give ends at 30 and 60.
        const float nearEnd = layer.values[1] - layer.radius, farEnd = nearEnd + layer.values[2];
        Vector3d side = PrimAlongXZ(b - 90, layer.values[0]);
        // Side is a term of all four corner sums, so setting the lift here raises the whole strip
        // evenly.
        side.y = kStripLift;
        const Vector3d left = PrimAlongXZ(b + 90, layer.size), right = PrimAlongXZ(b - 90, layer.size);
        const Vector3d farPart = PrimAlongXZ(b, farEnd), nearPart = PrimAlongXZ(b, nearEnd);
        p.EmitQuad(&counter, PrimRecordAlpha(layer.alpha), RaySum(side, left, farPart),
                   RaySum(side, left, nearPart), RaySum(side, right, nearPart), RaySum(side, right, farPart),
                   view, look.blend, 0, 0, look.red, look.green, look.blue, 0, 1, 0, 1, look.onTop);
    }
}

}  // namespace

std::span<const PrimRow> CameraPlaneRaysAndFlatGroundStripsRows() {
    // The table is static because the returned span only points at it and must outlive the call.
    static constexpr PrimRow kRows[] = {
        {54, StepRayFade, DrawCameraRays},
        {55, StepGroundQuadFade, DrawGroundRect},
        {56, StepSlidingStrip, DrawSlidingStrip},
    };
    return kRows;
}
