// Wandering orbs (155, 170): two drifting glows per layer on randomly re-pointed headings that fade in,
// hold and fade out. Falling sparks (157): one spark per layer that drops onto the ground and fades.
#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/facing_quad_helpers.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

// Moves small camera-facing glows and draws each one as two overlaid squares. Every step turns the
// effect to the camera first, then advances the live layers, and the draw reuses that facing along
// with the stored positions. An orb layer holds two orbs whose angles and alphas share one value
// array, addressed through an index table, while a spark layer holds a single point. A layer ends
// when an alpha falls below zero, which sets its state to 0 and takes it out of both step and
// draw.
constexpr uint8_t kOrbLayerLives = 1;

// How a wandering-orb step differs: where a new heading is drawn and when the alphas rise and fall.
struct DriftRule {
    bool wide;
    int32_t riseBelow, fallAbove;
};

// The count between the two limits is the hold: 10 to 20 for the narrow rule and 50 to 60 for the
// wide one.
constexpr DriftRule kNarrowDrift = {false, 10, 20}, kWideDrift = {true, 50, 60};

// One orb's pairs: (target, current) heading, (target, current) climb, its base heading, its
// position and its alpha, as indices into the layer's values.
struct DriftOrb {
    int headingTarget, climbTarget, base, corner, alpha;
};

// In each target and current pair the current value sits right after its target, which is why the
// code reads index + 1. The angles fill values 0 to 9, with the alphas kept apart at 12 and 13.
constexpr DriftOrb kDriftOrbs[2] = {{1, 3, 0, 2, 12}, {6, 8, 5, 0, 13}};

// Moves current by step toward target the short way; true on arrival.
bool ApproachDegrees(float target, float& current, float step) {
    const float d = current - target;
    if (d >= 0 && d < 180) {
        current -= step;
        return current <= target;
    }
    // The short way down passes through 0: from 10 toward 350 the value sinks to -2, the caller's
    // wrap makes it 358, and the first branch finishes the turn.
    if (d < -180) {
        current -= step;
        return current <= target - 360;
    }
    current += step;
    return current >= target;
}

void DriftHeadings(PrimLayer& layer, const DriftOrb& orb, const DriftRule& rule) {
    float* v = layer.values;
    if (ApproachDegrees(v[orb.headingTarget], v[orb.headingTarget + 1], 2))
        v[orb.headingTarget] =
            rule.wide ? v[orb.base] + float(EffectRand() % 360) : v[orb.base] - 45 + float(EffectRand() % 91);
    if (ApproachDegrees(v[orb.climbTarget], v[orb.climbTarget + 1], 1))
        v[orb.climbTarget] = float(175 + EffectRand() % 11);
}

void FadeOrb(PrimLayer& layer, float& alpha, const DriftRule& rule) {
    if (layer.counter < rule.riseBelow) {
        alpha = std::min(alpha + 25, 255.0f);
    } else if (layer.counter > rule.fallAbove) {
        alpha -= 3;
        // Either orb dropping below zero ends the whole layer. Under the narrow rule an alpha
        // starting at 0 reaches 225, holds, and closes the layer at count 96.
        if (alpha < 0) {
            alpha = 0;
            layer.state = 0;
        }
    }
}

void StepDriftLayer(PrimLayer& layer, const DriftRule& rule) {
    ++layer.counter;
    for (const DriftOrb& orb : kDriftOrbs) DriftHeadings(layer, orb, rule);
    // Wraps only the ten angle slots. Running further would reach the alphas and bend the fade.
    for (int i = 0; i < 10; ++i) {
        float& angle = layer.values[i];
        if (angle < 0) angle += 360;
        if (angle >= 360) angle -= 360;
    }
    for (const DriftOrb& orb : kDriftOrbs) FadeOrb(layer, layer.values[orb.alpha], rule);
    // The two orbs drift up and down with opposite signs.
    float climbSign = -1;
    for (const DriftOrb& orb : kDriftOrbs) {
        Vector3d& p = layer.corners[orb.corner];
        const int heading = int(layer.values[orb.headingTarget + 1]);
        const int climb = int(layer.values[orb.climbTarget + 1]);
        // Here the layer's size is the distance travelled per step, and the square's extent comes
        // from the radius instead.
        p.x += CosDeg(heading) * layer.size;
        p.z += SinDeg(heading) * layer.size;
        p.y += climbSign * SinDeg(climb) * layer.size;
        climbSign = -climbSign;
    }
}

void StepDriftOrbLayers(CEffectPrim& p, const DriftRule& rule) {
    FacePrimToCamera(p);
    for (PrimLayer& layer : p.m_layers)
        if (layer.state == kOrbLayerLives) StepDriftLayer(layer, rule);
}

constexpr uint8_t kSparkCores[3][3] = {{255, 255, 255}, {255, 160, 160}, {255, 90, 90}};

bool StepWanderOrbs(CEffectPrim& p) {
    StepDriftOrbLayers(p, kNarrowDrift);
    return true;
}

bool StepWanderOrbsWide(CEffectPrim& p) {
    StepDriftOrbLayers(p, kWideDrift);
    return true;
}

void DrawWanderOrbs(CEffectPrim& p, const Matrix& view) {
    if (!PrimGameRuns()) return;
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != kOrbLayerLives) continue;
        const bool red = layer.bytes[0] == 1;
        for (const DriftOrb& orb : kDriftOrbs) {
            Vector3d c[4];
            // Both passes use the same corners: a white square at a third of the alpha, then the
            // red or blue one over it.
            CameraSquareAt(p, layer.radius, kDiagonalSquareDegrees, layer.corners[orb.corner], c);
            const int alpha = std::max(int(layer.values[orb.alpha]), 0);
            EmitWholeQuad(p, &counter, alpha / 3, c, view, {1, 0, false, 255, 255, 255, true});
            EmitWholeQuad(
                p, &counter, alpha, c, view,
                red ? QuadLook{0, 0, false, 255, 50, 50, true} : QuadLook{0, 0, false, 50, 50, 255, true});
        }
    }
}

bool StepFallingSparks(CEffectPrim& p) {
    FacePrimToCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kOrbLayerLives) continue;
        // Nine steps of 25 give 225 from a start of 0. A spark that lands during them still gains
        // 10 a step, since landing takes off only 15.
        if (++layer.counter < 10) layer.alpha = int16_t(layer.alpha + 25);
        layer.alpha = std::min<int16_t>(layer.alpha, 255);
        Vector3d& spark = layer.corners[0];
        // Height counts as negative above the ground. The last fall may overshoot, so -1 with a
        // size of 3 rests at 2, and from then on the spark only fades.
        if (spark.y < 0)
            spark.y += layer.size;
        else
            layer.alpha = int16_t(layer.alpha - 15);
        // Only the height accumulates. The ground position is rebuilt each step from the angle and
        // the distance in the first value.
        spark.x = CosDeg(layer.angle2) * layer.values[0];
        spark.z = SinDeg(layer.angle2) * layer.values[0];
        if (layer.alpha < 0) {
            layer.alpha = 0;
            layer.state = 0;
        }
        if (layer.angle2 >= 360) layer.angle2 = int16_t(layer.angle2 - 360);
    }
    return true;
}

void DrawFallingSparks(CEffectPrim& p, const Matrix& view) {
    if (!PrimGameRuns()) return;
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != kOrbLayerLives) continue;
        const Vector3d& centre = layer.corners[0];
        Vector3d core[4], halo[4];
        CameraSquareAt(p, layer.radius, kDiagonalSquareDegrees, centre, core);
        CameraSquareAt(p, layer.radius * 1.1f, kDiagonalSquareDegrees, centre, halo);
        // The byte indexes a table of three colours, so larger values skip the core and leave only
        // the halo, which is a tenth wider.
        if (layer.bytes[0] < 3) {
            const uint8_t* rgb = kSparkCores[layer.bytes[0]];
            EmitWholeQuad(p, &counter, layer.alpha, core, view, {0, 0, false, rgb[0], rgb[1], rgb[2], true});
        }
        EmitWholeQuad(p, &counter, layer.alpha, halo, view, {0, 0, false, 255, 1, 1, true});
    }
}

}  // namespace

// Ids 155 and 170 share one draw routine and differ only in the drift rule of their step.
std::span<const PrimRow> WanderingOrbsAndFallingSparksRows() {
    static constexpr PrimRow kRows[] = {
        {155, StepWanderOrbs, DrawWanderOrbs},
        {157, StepFallingSparks, DrawFallingSparks},
        {170, StepWanderOrbsWide, DrawWanderOrbs},
    };
    return kRows;
}
