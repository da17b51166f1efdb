// The flight step of the flying sprites: pending values, movement, wobble, random turns, homing.
#include "effect/prim/families/sprite_flight.h"

#include "actor/camera_port.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"

namespace {

// Advances a flying sprite by one step and can tie its roll to the camera. StepSpriteFlight
// rebuilds m_pos from the anchor, the owner offset and the accumulated m_offset; the flight
// helpers change only the state behind it. Movement runs before the random turns, so a new heading
// takes effect on the following step.
constexpr uint32_t kFlightMovesAtOnce = 0x1, kFlightWobbles = 0x2, kFlightWanders = 0x4, kFlightTurns = 0x8;
constexpr uint32_t kFlightFacesCamera = 0x20, kFlightHomes = 0x100, kFlightByVelocity = 0x400;
constexpr float kFlightHomeReach = 3;

// Changes fall on multiples of the current period, not a full period after the last one: a divisor
// of 7 chosen at frame 12 is due again at frame 14.
bool FlightChangeDue(const CEffectPrim& p) { return p.m_frame % CEffectPrim::Divisor(p.m_period) == 0; }

void FlightWobble(CEffectPrim& p) {
    if (FlightChangeDue(p)) {
        p.m_period = 12 + EffectRand() % 8;
        p.m_orbit.x = float(5 + EffectRand() % 5) / 100;
        // A second amount is drawn but never applied; drawing it keeps the sequence of draws.
        EffectRand();
        if (EffectRand() % 2 == 0) p.m_orbit.x = -p.m_orbit.x;
        EffectRand();
    }
    // This runs on every step, so the last amount drawn keeps pushing sideways until the next
    // change.
    p.m_offset.x += p.m_orbit.x;
}

void FlightWander(CEffectPrim& p) {
    if (!FlightChangeDue(p)) return;
    p.m_speed = float(15 + EffectRand() % 35) / 100;
    p.m_angleY += float(EffectRand() % 80 - 40);
    p.m_angleX += float(EffectRand() % 80 - 40);
    // Yaw comes before pitch, the reverse of FlightTurn; rotations do not commute, so the same
    // angles give another heading.
    p.m_matrix.MakeYRotation(DegToRad(int(p.m_angleY)));
    p.m_matrix.AppendXRotation(DegToRad(int(p.m_angleX)));
    p.m_period = 5 + EffectRand() % 10;
}

void FlightTurn(CEffectPrim& p) {
    if (!FlightChangeDue(p)) return;
    p.m_angleY += float(EffectRand() % 10 - 5);
    p.m_angleX += float(EffectRand() % 10 - 5);
    p.m_matrix.MakeXRotation(DegToRad(int(p.m_angleX)));
    p.m_matrix.AppendYRotation(DegToRad(int(p.m_angleY)));
    p.m_period = 5 + EffectRand() % 15;
}

void FlightMove(CEffectPrim& p) {
    if (p.m_flags & kFlightByVelocity) {
        p.m_velocity.Add(p.m_accel);
        p.m_offset.Add(p.m_velocity);
    } else {
        // Waiting for the start frame also holds back the roll and scale changes below.
        if (!(p.m_flags & kFlightMovesAtOnce) && p.m_frame <= p.m_moveStartFrame) return;
        p.m_velocity.Transform({0, 0, p.m_speed}, p.m_matrix);
        p.m_offset.Add(p.m_velocity);
    }
    p.m_angleZ += p.m_angleZSpeed;
    p.m_scale += p.m_scaleSpeed;
}

}  // namespace

void FaceSpriteToCamera(CEffectPrim& prim) {
    if (!(prim.m_flags & kFlightFacesCamera)) return;
    const CCameraPort* host = GetCameraPort();
    // This overwrites the roll, so m_angleZSpeed has no lasting effect while the flag is set.
    prim.m_angleZ = prim.m_angle - (host ? host->GetCameraLongitude() : 0);
}

bool StepSpriteFlight(CEffectPrim& p, SpriteAnchor anchor) {
    if (anchor == SpriteAnchor::kOwner && p.m_owner) {
        // Without an owner the last anchor stays. The owner offset is folded in here, while
        // kLaunch adds it to m_pos below.
        p.m_anchor = p.m_owner->m_pos;
        p.m_anchor.Add(p.m_ownerOffset);
    }
    if (p.m_frame == p.m_changeFrame) {
        p.m_velocity = p.m_nextVelocity;
        p.m_accel = p.m_nextAccel;
    }
    p.m_speed += p.m_speedAccel;
    p.m_scaleSpeed += p.m_scaleAccel;
    FlightMove(p);
    // Each option's test reads the period the one before it left.
    if (p.m_flags & kFlightWobbles) FlightWobble(p);
    if (p.m_flags & kFlightWanders) FlightWander(p);
    if (p.m_flags & kFlightTurns) FlightTurn(p);
    p.m_pos = p.m_anchor;
    if (anchor == SpriteAnchor::kLaunch) p.m_pos.Add(p.m_ownerOffset);
    p.m_pos.Add(p.m_offset);
    // Ending here skips the alpha, trail and frame steps.
    if (anchor == SpriteAnchor::kOwner && (p.m_flags & kFlightHomes) && p.m_owner &&
        p.DistanceTo(p.m_owner->m_targetX, p.m_owner->m_targetZ) <= kFlightHomeReach)
        return false;
    FaceSpriteToCamera(p);
    p.AlphaStep();
    p.ShiftTrail();
    return p.FrameStep();
}
