// CRimeSquallEffect: the shards' placement, short flight and hold.
#include "effect/classes/rime_squall_effect.h"

#include <algorithm>

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "effect/scripts/effect_clip_table.h"
#include "math/trig_tables.h"

namespace {

// Places a few ice particles at random round the effect, moves them briefly along their own
// direction and then holds them still. SetupShard fixes the offset, orientation and speed that
// MoveShard reads at each update. With reduced effects Init leaves the list empty, and the update
// and draw loops then have nothing to do.
constexpr int32_t kShardBlended = 1;
constexpr float kShardTilt = 1.7453289f;

}  // namespace

CRimeSquallEffect::~CRimeSquallEffect() = default;

void CRimeSquallEffect::Init() {
    if (AreEffectsReduced()) return;
    for (int32_t i = 0; i < kShards; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0, kShardBlended);
        if (!p) continue;
        SetupShard(*p);
        m_particles.push_back(p);
    }
}

void CRimeSquallEffect::SetupShard(CParticle& p) {
    p.SetTexture("effect\\ice.tga");
    p.m_alpha = 250;
    // The shard starts 3 to 27 units out, on a random heading.
    const float r = float(3 + EffectRand() % 25);
    const int32_t h = EffectRand() % 360;
    p.m_move = {SinDeg(h) * r, 20.0f, -CosDeg(h) * r};
    p.m_scale = float(400 + EffectRand() % 100) / 100;
    p.m_speed = 1.5f;
    p.m_orient.MakeXRotation(kShardTilt);
    p.m_orient.AppendYRotation(float(EffectRand() % 360) * kEffectDegToRad);
}

void CRimeSquallEffect::MoveShard(CParticle& p) const {
    p.m_pos = m_pos;
    // Age is tested before it is advanced, so the shard moves at ages 0, 1 and 2, covering 3 * 1.5
    // = 4.5 units. The speed then stays 0.
    if (p.m_age == kFlightFrames) p.m_speed = 0;
    Vector3d step;
    step.Transform({0, 0, p.m_speed}, p.m_orient);
    p.m_move = Plus(p.m_move, step);
    // The matrix is rebuilt from m_move at each update; scaling comes before the translation so
    // that the offset itself is not scaled.
    p.m_matrix.MakeScale(p.m_scale, p.m_scale, 1);
    p.m_matrix.AppendTranslation(p.m_move);
    ClampAlpha(p);
    ++p.m_age;
}

void CRimeSquallEffect::ClampAlpha(CParticle& p) {
    // Keeps alpha within 0 to 254.
    if (p.m_alpha < 0) p.m_alpha = 0;
    if (p.m_alpha >= 255) p.m_alpha = 254;
}

void CRimeSquallEffect::UpdateParticles() {
    for (CParticle* p : m_particles) MoveShard(*p);
}

void CRimeSquallEffect::RenderParticles() {
    for (CParticle* p : m_particles) p->Render(false, 0, 1, 0, 1, 0, true);
}

void CRimeSquallEffect::FreeParticles() { GiveBackParticles(m_particles); }
