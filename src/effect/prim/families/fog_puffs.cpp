// Fog puffs: up to four soft camera-facing puffs per layer drifting on a random walk inside a small
// box, fading in, blinking now and then and reappearing near the centre once they drift out; a
// bobbing layer's single puff only rises and falls in place.
#include <algorithm>
#include <cstdlib>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"

namespace {

constexpr uint8_t kFogLive = 1, kFogBobbing = 1;
constexpr int kFogFullHalfAlpha = 120;
// A bobbing puff fades and starts over at the centre after this many steps.
constexpr int32_t kFogBobbingSteps = 3000;
constexpr float kFogDrift = 0.05f, kFogBob = 0.03f;

// A puff of a layer: where its point, half alpha and blink phase are kept, the angles that drive its
// drift with their signs, and its box: outside from `edge` on, x and z truncated toward zero.
struct FogPuff {
    int corner, halfAlphaByte, phaseByte;
    int xAngle, xSign, zAngle, zSign;
    int edge;
};

constexpr FogPuff kFogPuffs[4] = {
    {2, 11, 7, 0, 1, 2, 1, 30},
    {0, 12, 8, 4, -1, 6, -1, 30},
    {3, 13, 9, 8, 1, 10, -1, 31},
    {1, 14, 10, 12, -1, 14, 1, 31},
};

// The half alphas and blink phases are signed bytes.
int FogByte(const PrimLayer& layer, int i) { return int8_t(layer.bytes[i]); }
void SetFogByte(PrimLayer& layer, int i, int value) {
    layer.bytes[i] = uint8_t(std::clamp(value, -128, 127));
}

float FogSine(const PrimLayer& layer, int angle) { return SinDeg(PrimDegrees(layer.values[angle])); }

bool FogOutside(const Vector3d& at, int edge) {
    const auto whole = [](float v) { return std::abs(TruncClamped(v, -32768, 32767)); };
    return whole(at.x) >= edge || whole(at.z) >= edge;
}

// The half alpha falls by 2; at 1 or less the puff is back: at the centre when bobbing, else at a
// random x and z near it.
void FadeFogPuff(PrimLayer& layer, const FogPuff& puff, bool bobbing) {
    const int half = FogByte(layer, puff.halfAlphaByte) - 2;
    SetFogByte(layer, puff.halfAlphaByte, half);
    if (half > 1) return;
    Vector3d& at = layer.corners[puff.corner];
    if (bobbing) {
        at = {0, 0, 0};
        layer.counter = 0;
        return;
    }
    at.x = float(EffectRand() % 31 - 15);
    at.z = float(EffectRand() % 31 - 15);
}

// One random draw a step may start a blink, which dims the puff over 89 steps and brings it back
// over the next 29.
void BlinkFogPuff(PrimLayer& layer, const FogPuff& puff, bool bobbing) {
    int half = FogByte(layer, puff.halfAlphaByte), phase = FogByte(layer, puff.phaseByte);
    if (EffectRand() % (bobbing ? 20 : 125) == 0 && half > 100 && phase == 0) phase = 1;
    if (phase >= 1) {
        ++phase;
        if (phase <= 90)
            half = std::max(half - 6, 0);
        else if (phase < 120)
            half = std::min(half + 4, kFogFullHalfAlpha);
        else
            phase = 0;
    }
    SetFogByte(layer, puff.halfAlphaByte, half);
    SetFogByte(layer, puff.phaseByte, phase);
}

void StepFogPuff(PrimLayer& layer, const FogPuff& puff, bool bobbing, float s) {
    Vector3d& at = layer.corners[puff.corner];
    if (bobbing) {
        at.y += s * FogSine(layer, puff.xAngle);
    } else {
        at.x += float(puff.xSign) * s * FogSine(layer, puff.xAngle);
        at.z += float(puff.zSign) * s * FogSine(layer, puff.zAngle);
    }
    if (FogOutside(at, puff.edge) || (bobbing && layer.counter > kFogBobbingSteps))
        FadeFogPuff(layer, puff, bobbing);
    else
        BlinkFogPuff(layer, puff, bobbing);
}

void FogColour(uint8_t kind, uint8_t (&rgb)[3]) {
    static constexpr uint8_t kOther[3] = {70, 120, 100};
    static constexpr struct {
        uint8_t kind, rgb[3];
    } kKinds[] = {{7, {250, 70, 100}}, {8, {250, 250, 10}}, {10, {250, 250, 250}}};
    std::copy(kOther, kOther + 3, rgb);
    for (const auto& row : kKinds)
        if (row.kind == kind) std::copy(row.rgb, row.rgb + 3, rgb);
}

bool StepFogPuffs(CEffectPrim& p) {
    PrimFaceCamera(p);
    PrimFollowOwner(p);
    for (PrimLayer& layer : p.m_layers) {
        ++layer.counter;
        if (layer.state != kFogLive) continue;
        const bool bobbing = layer.flag() == kFogBobbing;
        const int fadingIn = bobbing ? 1 : 4;
        for (int i = 0; i < fadingIn; ++i) {
            const int byte = kFogPuffs[i].halfAlphaByte;
            if (FogByte(layer, byte) < kFogFullHalfAlpha) SetFogByte(layer, byte, FogByte(layer, byte) + 1);
        }
        for (int a = 0; a < 16; a += 2) PrimSwayAngle(layer.values[a], layer.values[a + 1]);
        StepFogPuff(layer, kFogPuffs[0], bobbing, bobbing ? kFogBob : kFogDrift);
        // A bobbing layer ends the whole step: the layers after it wait.
        if (bobbing) return true;
        for (int i = 1; i < 4; ++i) StepFogPuff(layer, kFogPuffs[i], false, kFogDrift);
    }
    return true;
}

void DrawFogPuffs(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        if (layer.state != kFogLive) continue;
        Vector3d square[4];
        PrimFacingCorners(p, layer.radius, kPrimSquareAngles, 0, 0, square);
        uint8_t rgb[3];
        FogColour(layer.bytes[5], rgb);
        // A bobbing layer still draws all four, the last three where they were launched.
        for (const FogPuff& puff : kFogPuffs) {
            const Vector3d& at = layer.corners[puff.corner];
            const Vector3d c[4] = {Plus(square[0], at), Plus(square[1], at), Plus(square[2], at),
                                   Plus(square[3], at)};
            p.EmitQuad(&counter, PrimRecordAlpha(2 * FogByte(layer, puff.halfAlphaByte)), c[0], c[1], c[2],
                       c[3], view, 0, 0, 0, rgb[0], rgb[1], rgb[2], 0, 1, 0, 1, 0);
        }
    }
}

}  // namespace

std::span<const PrimRow> FogPuffsRows() {
    static constexpr PrimRow kRows[] = {
        {130, StepFogPuffs, DrawFogPuffs},
    };
    return kRows;
}
