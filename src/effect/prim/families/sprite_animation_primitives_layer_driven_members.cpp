// Sprite animation primitives: layer-driven members: flakes, bubbles, pinned and counted sprites, the
// roaming creature and the smoke puff, all moved by layer 0.
#include <algorithm>

#include "actor/camera_port.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/families/sprite_flight.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

// Drives sprites whose motion is kept in layer 0 of the prim. A step first puts m_pos at the
// owner, then moves the layer's point and in most cases passes it through m_offset to m_pos, so an
// inactive layer leaves the sprite where m_offset last put it. Corners[2] holds the current point,
// and corners[0] the centre or source it comes from. The fade and the frames then advance, by the
// prim's own routines or, for the smoke puff, by the helpers here.
constexpr uint8_t kLayerActive = 1;
// The roaming creature turns ever faster once it spirals away; past this its turn per step would
// leave the signed byte it is kept in.
constexpr int kRoamFastestTurn = 60;
constexpr int32_t kRoamFadeInSteps = 250, kRoamSpiralFrom = 2600;

bool LayerZeroActive(const CEffectPrim& p) { return p.m_layers[0].state == kLayerActive; }

int SpriteWholeDegrees(float angle) { return int(angle); }

// Whole degrees brought into 0..359 from either side.
int SpriteFoldDegrees(int angle) {
    // The remainder keeps the sign of the angle: -30 stays -30 and becomes 330 below.
    angle %= 360;
    return angle < 0 ? angle + 360 : angle;
}

// One sway angle and its turning point: up by 3, down by 2, between random turning points.
void FlakeSway(float& angle, float& turningPoint) {
    // Going up from 100 towards 102 the angle reaches 103, passes the point and draws a new one
    // from 0..102, so the next step goes down.
    if (angle < turningPoint) {
        angle = std::min(angle + 3, 359.0f);
        if (angle > turningPoint) {
            // A whole angle of 0 would make the remainder a division by zero, hence the fixed
            // turning point in that case.
            const int whole = SpriteWholeDegrees(angle);
            turningPoint = whole ? float(EffectRand() % whole) : 0;
        }
    } else {
        angle = std::max(angle - 2, 0.0f);
        if (turningPoint >= angle) {
            const int whole = SpriteWholeDegrees(angle);
            // From a whole angle of 100 the new point lies in 260..359. From a large angle it can
            // also lie below the flake's angle, which then simply keeps sinking towards it.
            turningPoint = whole ? float(359 - EffectRand() % whole) : 359;
        }
    }
}

// The two sways are independent: values[0] later moves the flake in x and values[2] in z.
void FlakeSwayBoth(PrimLayer& layer) {
    FlakeSway(layer.values[0], layer.values[1]);
    FlakeSway(layer.values[2], layer.values[3]);
}

// Without an owner m_pos keeps what the last step left in it.
void SpriteAtOwner(CEffectPrim& p) {
    if (p.m_owner) p.m_pos = p.m_owner->m_pos;
}

// The end of every layer-driven step but the smoke puff's.
bool SpriteLayerTail(CEffectPrim& p) {
    FaceSpriteToCamera(p);
    p.AlphaStep();
    p.ShiftTrail();
    return p.FrameStep();
}

// Both flakes: sway, move the point of layer 0 and stand there; an inactive layer leaves the flake
// at its offset.
bool StepFlake(CEffectPrim& p, void (*move)(CEffectPrim&, PrimLayer&)) {
    // This must come before the move, because the falling flake reads m_pos as the owner's
    // position. Only afterwards does m_pos become the flake's own.
    SpriteAtOwner(p);
    PrimLayer& layer = p.m_layers[0];
    if (!LayerZeroActive(p)) {
        p.m_pos = p.m_offset;
        return SpriteLayerTail(p);
    }
    FlakeSwayBoth(layer);
    move(p, layer);
    p.m_offset = layer.corners[2];
    p.m_pos = p.m_offset;
    return SpriteLayerTail(p);
}

float SpriteCameraLongitude() {
    const CCameraPort* host = GetCameraPort();
    return host ? host->GetCameraLongitude() : 0;
}

// Alpha rises by 1 a step towards values[1] during the first 250 steps. From step 2600 it drops
// every 15th step, by 5 for scheme 2 and by 1 otherwise, and schemes below 2 widen their circle as
// well.
void RoamFade(CEffectPrim& p, PrimLayer& layer) {
    ++layer.counter;
    if (layer.counter <= kRoamFadeInSteps && p.m_alpha < layer.values[1]) p.m_alpha += 1;
    if (layer.counter < kRoamSpiralFrom) return;
    const auto scheme = int8_t(layer.scheme());
    if (scheme < 2) {
        const int turnSpeed = int8_t(layer.flag());
        // The turn speed goes up about once per revolution: at 4 degrees a step a circle takes 90
        // steps, so it rises on counters divisible by 90. The flag byte is read as signed, so it
        // can also hold a negative turn.
        if (layer.counter % CEffectPrim::Divisor(360 / CEffectPrim::Divisor(turnSpeed)) == 0 &&
            turnSpeed < kRoamFastestTurn)
            layer.flag() = uint8_t(turnSpeed + 1);
        layer.radius *= 1.002f;
    }
    if (layer.counter % 15 == 0) p.m_alpha = std::max(p.m_alpha - (scheme == 2 ? 5.0f : 1.0f), 0.0f);
}

// Corners[0] stays fixed as the centre and the result goes to corners[2]. Angle3 gains 3 a step,
// so the bobbing repeats every 120 steps with size as its height.
void RoamMove(CEffectPrim& p, PrimLayer& layer) {
    layer.angle3 = int16_t(SpriteFoldDegrees(layer.angle3 + 3));
    layer.turn = int16_t(SpriteFoldDegrees(layer.turn + int8_t(layer.flag())));
    const auto scheme = int8_t(layer.scheme());
    // Doubling the angle for z alone turns the circle into a figure of eight for scheme 2.
    const float side = scheme == 2 ? SinDeg(2 * layer.turn % 360) : SinDeg(layer.turn);
    Vector3d point = layer.corners[0];
    point.x += CosDeg(layer.turn) * layer.radius;
    point.y += SinDeg(layer.angle3) * layer.size;
    point.z += side * layer.radius;
    layer.corners[2] = point;
    p.m_offset = point;
    if (scheme == 0) {
        // The creature shows the side that faces the camera.
        const int facing = SpriteFoldDegrees(SpriteWholeDegrees(SpriteCameraLongitude()) + layer.turn);
        p.m_curAction = facing >= 180 ? 6 : 0;
    } else {
        // Two separate rare draws switch the action on and off. The second comes last, so action 0
        // wins if both hit in one step.
        if (EffectRand() % 999 == 1) p.m_curAction = 1;
        if (EffectRand() % 1001 == 0) p.m_curAction = 0;
    }
}

// Called for counters 1 to 49. A nonzero bytes[1] overrides the kind and makes a faint puff: with
// 10, alpha climbs by 1 until it reaches 30. From alpha 0, kind 0 gains 5 in each of the 49 steps
// and ends at 245, while kinds such as 2 stop after 29 steps at 145.
void PuffFadeIn(CEffectPrim& p, const PrimLayer& layer, int kind) {
    const int cap = int8_t(layer.bytes[1]);
    if (cap != 0) {
        if (p.m_alpha < float(40 - cap)) p.m_alpha += 1;
    } else if (kind == 1) {
        if (p.m_alpha < 200) p.m_alpha += 5;
    } else if (kind == 10) {
        if (p.m_alpha < 255) p.m_alpha = std::min(p.m_alpha + 10, 255.0f);
    } else if (kind == 11) {
        p.m_alpha = 0;
    } else if (kind <= 0) {
        if (p.m_alpha < 245) p.m_alpha += 5;
    } else if (layer.counter < 30 && p.m_alpha < 150) {
        p.m_alpha += 5;
    }
}

// Plays the motions once and holds the last. From motion 0 a normal puff first advances at step 33
// and reaches 29 at step 117; kinds 10 and 11 first advance at step 32 and reach 15 at step 88.
// Negative kinds keep their motion.
void PuffFrames(CEffectPrim& p, int32_t counter, int kind) {
    if (counter <= 30 || kind < 0) return;
    const bool slow = kind == 10 || kind == 11;
    const int every = slow ? 4 : 3, last = slow ? 15 : 29;
    if (counter % every == 0 && p.m_curMotion < last) ++p.m_curMotion;
}

void PuffFadeOut(CEffectPrim& p, const PrimLayer& layer, int kind) {
    struct Fade {
        int kind;
        int32_t from;
        float drop;
    };
    // The entries are kind, the last step before fading, and the loss per step. A kind listed here
    // ignores bytes[1]; the others keep the default of 75 steps. Kind 0 at 245 starts to fade at
    // step 101 and is gone at step 162.
    static constexpr Fade kPuffFades[] = {{0, 100, 4}, {2, 30, 3}, {3, 60, 3}, {4, 70, 3}, {10, 100, 6}};
    Fade fade{kind, 75, layer.bytes[1] != 0 ? 3.0f : 6.0f};
    for (const Fade& f : kPuffFades)
        if (f.kind == kind) fade = f;
    if (layer.counter > fade.from) p.m_alpha = std::max(p.m_alpha - fade.drop, 0.0f);
}

// The point falls by size each step. Flag 0 gives twice the sideways sway in both x and z.
bool StepFallingFlake(CEffectPrim& prim) {
    return StepFlake(prim, [](CEffectPrim& p, PrimLayer& layer) {
        const bool wide = layer.flag() == 0;
        Vector3d& point = layer.corners[2];
        point.y += layer.size;
        point.x += SinDeg(SpriteWholeDegrees(layer.values[0])) * (wide ? 0.24f : 0.12f);
        point.z += SinDeg(SpriteWholeDegrees(layer.values[2])) * (wide ? 0.3f : 0.15f);
        if (p.m_pos.y < point.y) {  // fell below the owner: back above it
            // The new place is 200 above the owner and -150..149 to either side in x and z.
            const Vector3d owner = p.m_pos;
            point.x = owner.x + float(EffectRand() % 300 - 150);
            point.y = owner.y - 200;
            point.z = owner.z + float(EffectRand() % 300 - 150);
        }
    });
}

// Rises by size and fades by 3 a step, with values under 3 set to 0. Unlike the falling flake it
// is not put back near the owner.
bool StepRisingFlake(CEffectPrim& prim) {
    return StepFlake(prim, [](CEffectPrim& p, PrimLayer& layer) {
        Vector3d& point = layer.corners[2];
        point.y -= layer.size;
        p.m_alpha -= 3;
        if (p.m_alpha < 3) p.m_alpha = 0;
        point.x += SinDeg(SpriteWholeDegrees(layer.values[0])) * 0.15f;
        point.z += SinDeg(SpriteWholeDegrees(layer.values[2])) * 0.15f;
    });
}

// The layer's point is only read here. It is copied to m_offset so that the sprite stays there if
// the layer goes inactive.
bool StepPinnedSprite(CEffectPrim& p) {
    SpriteAtOwner(p);
    if (LayerZeroActive(p)) p.m_offset = p.m_layers[0].corners[2];
    p.m_pos = p.m_offset;
    return SpriteLayerTail(p);
}

// Kind 1 stays on the owner and the other kinds stand at the layer's point. M_offset is not
// written, so with an inactive layer the sprite is back on its owner.
bool StepCountedSprite(CEffectPrim& p) {
    SpriteAtOwner(p);
    PrimLayer& layer = p.m_layers[0];
    if (LayerZeroActive(p)) {
        ++layer.counter;
        if (layer.kind() != 1) p.m_pos = layer.corners[2];
    }
    return SpriteLayerTail(p);
}

bool StepRoamingSprite(CEffectPrim& p) {
    SpriteAtOwner(p);
    if (LayerZeroActive(p)) {
        // The fade runs first because it may change the turn speed and the radius that the move
        // uses in this same step.
        RoamFade(p, p.m_layers[0]);
        RoamMove(p, p.m_layers[0]);
    }
    p.m_pos = p.m_offset;
    p.AlphaStep();
    p.ShiftTrail();
    return p.FrameStep();
}

// Sets alpha and motion itself, so it calls neither AlphaStep nor FrameStep, and it returns true
// even after alpha has reached 0.
bool StepSmokePuff(CEffectPrim& p) {
    SpriteAtOwner(p);
    PrimLayer& layer = p.m_layers[0];
    if (LayerZeroActive(p)) {
        ++layer.counter;
        // The source point itself drifts up by 0.1 a step, and m_offset and corners[2] follow it.
        layer.corners[0].y -= 0.1f;
        layer.corners[2] = layer.corners[0];
        p.m_offset = layer.corners[0];
        const int kind = int8_t(layer.flag());
        if (layer.counter < 50) PuffFadeIn(p, layer, kind);
        PuffFrames(p, layer.counter, kind);
        PuffFadeOut(p, layer, kind);
    }
    p.m_pos = p.m_offset;
    p.ShiftTrail();
    return true;
}

}  // namespace

std::span<const PrimRow> SpriteAnimationPrimitivesLayerDrivenMembersRows() {
    static constexpr PrimRow kRows[] = {
        {40, StepFallingFlake, DrawSpriteElements},  {46, StepPinnedSprite, DrawSpriteElements},
        {51, StepCountedSprite, DrawSpriteElements}, {84, StepRoamingSprite, DrawSpriteElements},
        {85, StepSmokePuff, DrawSpriteElements},     {124, StepRisingFlake, DrawSpriteElements},
    };
    return kRows;
}
