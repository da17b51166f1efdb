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

constexpr uint32_t kSpriteOwnColours = 0x200;
constexpr float kSpriteBias = 0.0001f;
constexpr int kCoinSounds = 3;

Vector3d SpriteSum(Vector3d a, const Vector3d& b) {
    a.Add(b);
    return a;
}

}  // namespace

void CEffectPrim::DrawSpriteElements(const Matrix& view) {
    const uint32_t* palette = GetSpr() ? GetSpr()->m_pal : nullptr;
    for (int i = 0; i < ElementCount(); ++i) {
        const PrimElement& e = m_elements[i];
        ForEachSpriteClip(*this, view, e.pos, e.scale, [&](const PlacedSpriteClip& placed) {
            SpriteQuad quad = placed.quad;
            SetSpriteDepths(quad, placed, kSpriteBias);
            quad.color = (m_flags & kSpriteOwnColours) ? SpriteClipArgb(*placed.clip) : e.argb;
            DrawSpriteClip(quad, palette, uint32_t(m_renderFlags), 0, 0);
        });
    }
}

bool CEffectPrim::StepFlyingSprite() { return StepSpriteFlight(*this, SpriteAnchor::kOwner); }

bool CEffectPrim::StepFixedFlyingSprite() { return StepSpriteFlight(*this, SpriteAnchor::kLaunch); }

bool CEffectPrim::StepBouncingSprite() {
    if (m_owner) m_anchor = SpriteSum(m_owner->m_pos, m_ownerOffset);
    m_speed += m_speedAccel;
    m_riseSpeed += m_riseAccel;
    m_speed = std::max(m_speed, 0.0f);
    m_velocity.Transform({0, 0, m_speed}, m_matrix);
    m_offset.x += m_velocity.x;
    m_offset.y += m_riseSpeed;
    m_offset.z += m_velocity.z;
    m_pos = SpriteSum(m_anchor, m_offset);
    m_scale += m_scaleSpeed;
    const CGroundPort* host = GetGroundPort();
    if (m_riseSpeed > 0 && host && host->GetGroundHeight(m_pos.x, m_pos.z) < m_pos.y) {
        m_riseSpeed = m_riseSpeed / -1.5f;
        if (m_playSound == 1) {
            char name[32];
            std::snprintf(name, sizeof name, "effect\\EF_Coin%d.wav", 1 + EffectRand() % kCoinSounds);
            PlayWaveFromPlayer(name, m_pos);
        }
    }
    AlphaStep();
    ShiftTrail();
    return FrameStep();
}

bool CEffectPrim::StepCirclingSprite() {
    if (m_owner) m_anchor = m_owner->m_pos;
    m_radiusSpeed += m_radiusAccel;
    m_riseSpeed += m_riseAccel;
    m_angleYSpeed += m_angleYAccel;
    m_radius += m_radiusSpeed;
    m_angleY += m_angleYSpeed;
    m_ownerOffset.y += m_riseSpeed;
    m_anchor.Add(m_ownerOffset);
    m_angleZ += m_angleZSpeed;
    if (m_frame == m_changeFrame) {
        m_riseSpeed = m_nextSpeed;
        m_riseAccel = m_nextSpeedAccel;
    }
    const auto keys = int32_t(std::min({m_keyFrames.size(), m_keyValues.size(), m_keyMaxAlpha.size()}));
    if (m_useRadiusKeys && m_keyIndex >= 0 && m_keyIndex < keys &&
        m_keyFrames[size_t(m_keyIndex)] == float(m_frame)) {
        m_radiusSpeed = m_keyValues[size_t(m_keyIndex)];
        m_radiusAccel = m_keyMaxAlpha[size_t(m_keyIndex)];
        ++m_keyIndex;
    }
    m_matrix.MakeYRotation(DegToRad(int(m_angleY)));
    m_offset.Transform({0, 0, m_radius}, m_matrix);
    m_pos = SpriteSum(m_anchor, m_offset);
    m_scale += m_scaleSpeed;
    m_angleX += m_angleXSpeed;
    AlphaStep();
    ShiftTrail();
    return FrameStep();
}

bool CEffectPrim::StepOrbitingSprite() {
    if (m_owner) m_anchor = SpriteSum(m_owner->m_pos, m_ownerOffset);
    m_speed += m_speedAccel;
    m_angleX += m_angleXSpeed;
    m_angleXSpeed += m_angleXAccel;
    m_riseSpeed += m_riseAccel;
    m_velocity.Transform({0, 0, m_speed - m_riseSpeed}, m_matrix);
    m_matrix2.MakeRotationAxis(m_axis, DegToRad(int(m_angleZ)));
    m_orbit.Transform({0, m_angleX, 0}, m_matrix2);
    m_scale += m_scaleSpeed;
    m_offset.x -= m_velocity.x;
    m_offset.y -= m_velocity.y;
    m_offset.z -= m_velocity.z;
    m_pos = SpriteSum(SpriteSum(m_anchor, m_offset), m_orbit);
    AlphaStep();
    ShiftTrail();
    return FrameStep();
}

std::span<const PrimRow> SpriteAnimationPrimitivesDrawingAndMovingMembersRows() {
    static constexpr PrimRow kRows[] = {
        {5, &CEffectPrim::StepFlyingSprite, &CEffectPrim::DrawSpriteElements},
        {6, &CEffectPrim::StepBouncingSprite, &CEffectPrim::DrawSpriteElements},
        {7, &CEffectPrim::StepCirclingSprite, &CEffectPrim::DrawSpriteElements},
        {8, &CEffectPrim::StepOrbitingSprite, &CEffectPrim::DrawSpriteElements},
        {21, &CEffectPrim::StepFixedFlyingSprite, &CEffectPrim::DrawSpriteElements},
    };
    return kRows;
}
