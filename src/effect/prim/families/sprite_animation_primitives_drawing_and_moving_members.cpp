// Sprite animation primitives: drawing and moving members: the clip drawing of every sprite member and
// the flying, bouncing, circling and orbiting steps.
#include <algorithm>
#include <cstdio>

#include "actor/actor_seams.h"
#include "actor/ground_port.h"
#include "effect/framework/effect_math.h"
#include "effect/prim/families/sprite_clip_placement.h"
#include "effect/prim/families/sprite_flight.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "res/sprite_res.h"

namespace {

// Moves single sprites along different paths and draws them with their trails. The steps written
// out here update the speeds, build m_pos from an anchor and an offset, then run AlphaStep,
// ShiftTrail and FrameStep in that order and return FrameStep's result; the two flying steps hand
// all of this to StepSpriteFlight. The draw does not look at m_pos but goes through the prim's
// elements, so a new position must be set before ShiftTrail runs.
constexpr uint32_t kSpriteOwnColours = 0x200;
constexpr float kSpriteBias = 0.0001f;
constexpr int kCoinSounds = 3;

// The first argument is taken by value, so adding to it leaves the caller's vector unchanged.
Vector3d SpriteSum(Vector3d a, const Vector3d& b) {
    a.Add(b);
    return a;
}

bool StepFlyingSprite(CEffectPrim& p) { return StepSpriteFlight(p, SpriteAnchor::kOwner); }

bool StepFixedFlyingSprite(CEffectPrim& p) { return StepSpriteFlight(p, SpriteAnchor::kLaunch); }

// Y grows downwards, so a positive rise speed means falling. Only x and z of the rotated velocity
// are used; height comes from the rise speed alone.
bool StepBouncingSprite(CEffectPrim& p) {
    if (p.m_owner) p.m_anchor = SpriteSum(p.m_owner->m_pos, p.m_ownerOffset);
    p.m_speed += p.m_speedAccel;
    p.m_riseSpeed += p.m_riseAccel;
    // Without this floor a negative acceleration would in time send the sprite backwards.
    p.m_speed = std::max(p.m_speed, 0.0f);
    p.m_velocity.Transform({0, 0, p.m_speed}, p.m_matrix);
    p.m_offset.x += p.m_velocity.x;
    p.m_offset.y += p.m_riseSpeed;
    p.m_offset.z += p.m_velocity.z;
    p.m_pos = SpriteSum(p.m_anchor, p.m_offset);
    p.m_scale += p.m_scaleSpeed;
    const CGroundPort* host = GetGroundPort();
    // The test needs a falling sprite, so after a bounce it cannot fire again until the speed
    // turns positive. A fall of 3 becomes a rise of 2; the position is not lifted back to the
    // ground. Without a ground port there is no bounce.
    if (p.m_riseSpeed > 0 && host && host->GetGroundHeight(p.m_pos.x, p.m_pos.z) < p.m_pos.y) {
        p.m_riseSpeed = p.m_riseSpeed / -1.5f;
        if (p.m_playSound == 1) {
            char name[32];
            std::snprintf(name, sizeof name, "effect\\EF_Coin%d.wav", 1 + EffectRand() % kCoinSounds);
            PlayWaveFromPlayer(name, p.m_pos);
        }
    }
    p.AlphaStep();
    p.ShiftTrail();
    return p.FrameStep();
}

// The sprite circles its anchor at m_radius, and the rise builds up in m_ownerOffset rather than
// in m_offset, which is rebuilt from radius and angle every step.
bool StepCirclingSprite(CEffectPrim& p) {
    if (p.m_owner) p.m_anchor = p.m_owner->m_pos;
    p.m_radiusSpeed += p.m_radiusAccel;
    p.m_riseSpeed += p.m_riseAccel;
    p.m_angleYSpeed += p.m_angleYAccel;
    p.m_radius += p.m_radiusSpeed;
    p.m_angleY += p.m_angleYSpeed;
    p.m_ownerOffset.y += p.m_riseSpeed;
    p.m_anchor.Add(p.m_ownerOffset);
    p.m_angleZ += p.m_angleZSpeed;
    // This step has already moved by the old rise speed, so the new values first show in the next
    // one.
    if (p.m_frame == p.m_changeFrame) {
        p.m_riseSpeed = p.m_nextSpeed;
        p.m_riseAccel = p.m_nextSpeedAccel;
    }
    // The three lists are read with one index, so the shortest sets how many keys count. Here
    // m_keyValues holds radius speeds and m_keyMaxAlpha radius accelerations. Keys are taken in
    // order, at most one a step, and a key not yet matched holds up those behind it.
    const auto keys = int32_t(std::min({p.m_keyFrames.size(), p.m_keyValues.size(), p.m_keyMaxAlpha.size()}));
    if (p.m_useRadiusKeys && p.m_keyIndex >= 0 && p.m_keyIndex < keys &&
        p.m_keyFrames[size_t(p.m_keyIndex)] == float(p.m_frame)) {
        p.m_radiusSpeed = p.m_keyValues[size_t(p.m_keyIndex)];
        p.m_radiusAccel = p.m_keyMaxAlpha[size_t(p.m_keyIndex)];
        ++p.m_keyIndex;
    }
    p.m_matrix.MakeYRotation(DegToRad(int(p.m_angleY)));
    p.m_offset.Transform({0, 0, p.m_radius}, p.m_matrix);
    p.m_pos = SpriteSum(p.m_anchor, p.m_offset);
    p.m_scale += p.m_scaleSpeed;
    p.m_angleX += p.m_angleXSpeed;
    p.AlphaStep();
    p.ShiftTrail();
    return p.FrameStep();
}

// Adds two motions: a straight flight gathered in m_offset and an arm that is worked out afresh
// each step. M_angleX is the length of that arm, not an angle; it points along y before being
// rotated about m_axis by m_angleZ.
bool StepOrbitingSprite(CEffectPrim& p) {
    if (p.m_owner) p.m_anchor = SpriteSum(p.m_owner->m_pos, p.m_ownerOffset);
    p.m_speed += p.m_speedAccel;
    p.m_angleX += p.m_angleXSpeed;
    p.m_angleXSpeed += p.m_angleXAccel;
    p.m_riseSpeed += p.m_riseAccel;
    // The rise speed works against the forward speed here, and the result is subtracted from the
    // offset below, so a positive difference moves the sprite against the matrix's z direction.
    p.m_velocity.Transform({0, 0, p.m_speed - p.m_riseSpeed}, p.m_matrix);
    p.m_matrix2.MakeRotationAxis(p.m_axis, DegToRad(int(p.m_angleZ)));
    p.m_orbit.Transform({0, p.m_angleX, 0}, p.m_matrix2);
    p.m_scale += p.m_scaleSpeed;
    p.m_offset.x -= p.m_velocity.x;
    p.m_offset.y -= p.m_velocity.y;
    p.m_offset.z -= p.m_velocity.z;
    p.m_pos = SpriteSum(SpriteSum(p.m_anchor, p.m_offset), p.m_orbit);
    p.AlphaStep();
    p.ShiftTrail();
    return p.FrameStep();
}

}  // namespace

// Draws every clip of every element, also for the layer-driven sprites. The palette is null when
// the prim has no sprite resource.
void DrawSpriteElements(CEffectPrim& p, const Matrix& view) {
    const uint32_t* palette = p.GetSpr() ? p.GetSpr()->m_pal : nullptr;
    for (int i = 0; i < p.ElementCount(); ++i) {
        const PrimElement& e = p.m_elements[i];
        ForEachSpriteClip(p, view, e.pos, e.scale, [&](const PlacedSpriteClip& placed) {
            SpriteQuad quad = placed.quad;
            SetSpriteDepths(quad, placed, kSpriteBias);
            // With the flag set a clip keeps its own colour and the element's argb, alpha
            // included, is not used for it.
            quad.color = (p.m_flags & kSpriteOwnColours) ? SpriteClipArgb(*placed.clip) : e.argb;
            p.DrawSpriteClip(quad, palette, uint32_t(p.m_renderFlags), 0, 0);
        });
    }
}

std::span<const PrimRow> SpriteAnimationPrimitivesDrawingAndMovingMembersRows() {
    static constexpr PrimRow kRows[] = {
        {5, StepFlyingSprite, DrawSpriteElements},       {6, StepBouncingSprite, DrawSpriteElements},
        {7, StepCirclingSprite, DrawSpriteElements},     {8, StepOrbitingSprite, DrawSpriteElements},
        {21, StepFixedFlyingSprite, DrawSpriteElements},
    };
    return kRows;
}
