// Drifting squares: camera-facing squares, four a layer, that drift, fall or rise about the primitive
// by their layer's kind and come back where they started.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/square_family_rules.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

// Moves four squares a layer by the layer's kind and draws them facing the camera, with two ids
// sharing one draw function. A step first wanders the layer's eight angles, then moves the squares
// by the sines of those angles and sends them back once they pass a limit. The draw recomputes
// colour and alpha from kind, height and fade byte, so a square is mostly faded or hidden when it
// jumps back. Negative y is up.
constexpr uint8_t kDriftLayerLive = 1;
// Kinds of a layer (its flag, signed).
constexpr int kDriftWhite = 0, kDriftBlue = 1, kDriftYellow = 3, kDriftPlain = 10, kDriftGrey = 11,
              kDriftFalling = 14, kDriftFlat = 15, kDriftStraight = 16;
constexpr int kDriftFlatReturn = 120, kDriftFlatFade = 5;

// A square: its centre among the layer's corners, its wandering angles and its fade counter byte.
struct DriftSquare {
    int centre, angle, fade;
};
// The angle column counts in steps of two because a wandering angle is stored next to its target:
// column 6 makes DriftSines read values[12] and values[14], while 13 and 15 are their targets.
constexpr DriftSquare kDriftSquares[4] = {{2, 0, 1}, {0, 2, 2}, {3, 4, 3}, {1, 6, 4}};
// The drift's signs on x and z by square; falling squares keep their own.
constexpr float kDriftSigns[4][2] = {{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
constexpr float kFallingSigns[4][2] = {{1, -1}, {1, -1}, {1, -1}, {-1, 1}};

// The signed cast matters: a byte of 255 becomes kind -1, which DriftAlpha treats like white.
int DriftKind(const PrimLayer& layer) { return int8_t(layer.bytes[0]); }

const float (&DriftSignsOf(int kind))[4][2] { return kind == kDriftFalling ? kFallingSigns : kDriftSigns; }

void DriftWanderAll(PrimLayer& layer, float up, float down) {
    for (int i = 0; i < 8; ++i) SquareWander(layer.values[2 * i], layer.values[2 * i + 1], up, down);
}

// sin of the square's two wandering angles at whole degrees.
std::pair<float, float> DriftSines(const PrimLayer& layer, const DriftSquare& square) {
    return {SinDeg(int(layer.values[2 * square.angle])), SinDeg(int(layer.values[2 * square.angle + 2]))};
}

// n must not be 0. With a non-negative random number the result is 0..n-1, so DriftRand(35) - 17
// spreads evenly over -17..17.
int DriftRand(int n) { return EffectRand() % n; }

void DriftFlatStep(Vector3d& c, uint8_t& fade) {
    const int x = int(c.x), z = int(c.z);
    if (std::abs(x) > 10 || (std::abs(x) < 10 && std::abs(z) > 10)) {
        // At 5 a step from 0 the counter reaches 120 after 24 steps, and the square goes back to
        // the middle with a fresh counter. Alpha is down to 25 at counter 115, the last value
        // drawn before the jump. The counter is kept if the square wanders back inside first.
        fade = uint8_t(fade + kDriftFlatFade);
        if (fade >= kDriftFlatReturn) {
            c.x = c.z = 0;
            fade = 0;
        }
    }
}

void DriftSquareStep(PrimLayer& layer, int s) {
    const DriftSquare& square = kDriftSquares[s];
    const int kind = DriftKind(layer);
    const float sx = DriftSignsOf(kind)[s][0], sz = DriftSignsOf(kind)[s][1];
    const auto [sa, sb] = DriftSines(layer, square);
    Vector3d& c = layer.corners[square.centre];
    const float h = layer.size;
    switch (kind) {
        case kDriftFalling:
            if (c.y > -40) {
                c.x += 0.1f * sx * sa;
                c.z += 0.1f * sz * sb;
            }
            // The reset comes after the sideways drift and so discards it, and before the fall, so
            // the square restarts at -40 + h.
            if (c.y > 0) c = {0, -40, 0};
            c.y += h;
            return;
        case kDriftStraight:
            if (c.y > 0) c = {float(DriftRand(35) - 17), -40, 0};
            c.y += h;
            return;
        case kDriftFlat:
            c.x += 0.1f * sx * sa;
            c.z += 0.1f * sz * sb;
            DriftFlatStep(c, layer.bytes[square.fade]);
            return;
        default: break;
    }
    if (c.y < 0) {
        c.x += 0.15f * sx * sa;
        c.z += 0.15f * sz * sb;
        const bool grey = kind == kDriftGrey;
        // These limits match DriftAlpha: white and blue reach 0 at -30 and grey at -50, so the
        // jump is not seen. Grey's longer way applies to square 0, the one square that is drawn
        // for that kind.
        if (c.y < (grey && s == 0 ? -50 : -30)) {
            c.x = grey ? float(DriftRand(15) - 8) : 0;
            c.z = grey ? float(DriftRand(15) - 8) : 0;
            // A random start at or below the ground staggers the returns. With h = 0.5, a square
            // put at y = 40 needs 80 steps to surface, and it has no sideways drift until y is
            // negative.
            c.y = float(DriftRand(100));
        }
    }
    c.y -= h;
}

void RisingSquareStep(PrimLayer& layer, int s) {
    const DriftSquare& square = kDriftSquares[s];
    const auto [sa, sb] = DriftSines(layer, square);
    Vector3d& c = layer.corners[square.centre];
    if (c.y < 0) {
        c.x += 0.01f * kDriftSigns[s][0] * sa;
        c.z += 0.01f * kDriftSigns[s][1] * sb;
        // The rise is short: past -8 the square starts again up to 29 units below the ground. Byte
        // 12 narrows the spread on x from -22..22 to -12..12, and byte 11 set to 1 lays the wide
        // spread along z instead.
        if (c.y < -8) {
            c.x = float(layer.bytes[12] ? DriftRand(25) - 12 : DriftRand(45) - 22);
            c.y = float(DriftRand(30));
            c.z = float(DriftRand(11) - 5);
            if (layer.bytes[11] == 1) std::swap(c.x, c.z);
        }
    }
    c.y -= layer.size;
}

int DriftAlpha(int kind, float y, uint8_t fade) {
    // White at y = -25 gives 125. Falling and straight squares hold 100, step up to 150 near y =
    // -10 and fade to 0 at the ground. The last branch fades in over the first half unit, holds 50
    // up to -4 and gives 20 at -6.
    float alpha;
    if (kind == kDriftWhite || kind == kDriftBlue || kind < 0)
        alpha = y < -20 ? (y + 20) * 25 + 250 : 250;
    else if (kind == kDriftGrey)
        alpha = y < -40 ? (y + 40) * 25 + 250 : 250;
    else if (kind == kDriftFalling || kind == kDriftStraight)
        alpha = y > -10 ? (y + 10) * -15 + 150 : y < -40 ? 0 : 100;
    else if (kind == kDriftFlat)
        alpha = 255 - 2 * float(fade);
    else
        alpha = y > -0.5f ? -100 * y : y >= -4 ? 50 : (y + 4) * 15 + 50;
    return std::max(int(alpha), 0);
}

struct DriftLook {
    uint8_t red, green, blue;
    // White and blue emit the same quad twice, which strengthens them beyond what one alpha
    // allows.
    int emissions;
};

DriftLook DriftLookOf(const PrimLayer& layer, int kind) {
    switch (kind) {
        case kDriftFlat:
            if (layer.bytes[5] == 7) return {250, 70, 100, 1};
            if (layer.bytes[5] == 8) return {250, 250, 10, 1};
            return {70, 120, 100, 1};
        case kDriftWhite: return {255, 255, 255, 2};
        case kDriftBlue: return {80, 80, 255, 2};
        case kDriftYellow: return {255, 255, 55, 1};
        case kDriftPlain:
        case kDriftFalling: return {255, 255, 255, 1};
        case kDriftGrey: return {155, 155, 155, 1};
        default: return {70, 120, 100, 1};
    }
}

bool StepDriftSquares(CEffectPrim& p) {
    SquareFaceCamera(p);
    SquareFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kDriftLayerLive) continue;
        DriftWanderAll(layer, 3, 2);
        for (int s = 0; s < 4; ++s) DriftSquareStep(layer, s);
    }
    return true;
}

bool StepRisingSquares(CEffectPrim& p) {
    // Unlike StepDriftSquares this does not follow the owner.
    SquareFaceCamera(p);
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != kDriftLayerLive) continue;
        DriftWanderAll(layer, 1, 1);
        for (int s = 0; s < 4; ++s) RisingSquareStep(layer, s);
    }
    return true;
}

void DrawDriftSquares(CEffectPrim& prim, const Matrix& view) {
    int32_t counter = 0;
    for (PrimLayer& layer : prim.m_layers) {
        if (layer.state != kDriftLayerLive) continue;
        const float r = layer.radius;
        Vector3d q[4];
        for (int i = 0; i < 4; ++i) q[i] = {r * CosDeg(45 + 90 * i), 0, r * SinDeg(45 + 90 * i)};
        RotateQuadXY(&q[0], &q[1], &q[2], &q[3], prim.m_layers[0].angle, prim.m_layers[1].angle);
        const int kind = DriftKind(layer);
        const DriftLook look = DriftLookOf(layer, kind);
        const int squares = kind == kDriftGrey ? 1 : 4;
        for (int s = 0; s < squares; ++s) {
            const DriftSquare& square = kDriftSquares[s];
            const Vector3d& c = layer.corners[square.centre];
            const float y = q[0].y + c.y;
            // A flat square takes its alpha from the fade counter, not from height, so the ground
            // test does not apply to it.
            if (kind != kDriftFlat && y > 0) continue;
            const auto alpha = uint16_t(DriftAlpha(kind, y, layer.bytes[square.fade]));
            Vector3d p[4];
            for (int i = 0; i < 4; ++i) p[i] = {q[i].x + c.x, q[i].y + c.y, q[i].z + c.z};
            for (int e = 0; e < look.emissions; ++e)
                prim.EmitQuad(&counter, alpha, p[0], p[1], p[2], p[3], view, 0, 0, 0, look.red, look.green,
                              look.blue, 0, 1, 0, 1, 0);
        }
    }
}

}  // namespace

std::span<const PrimRow> DriftingSquaresRows() {
    static constexpr PrimRow kRows[] = {
        {29, StepDriftSquares, DrawDriftSquares},
        {80, StepRisingSquares, DrawDriftSquares},
    };
    return kRows;
}
