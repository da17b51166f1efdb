// CCherryBlossomEffect: the petals' start, sway, fade and drawing.
#include "effect/classes/cherry_blossom_effect.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/particle.h"

namespace {

// Keeps sixteen petals moving in an endless cycle around the effect's position. Each petal owns
// one slot of m_offsets, found again from the column in m_index and the row in m_step, and the
// sway angles travel in the particle itself. UpdateParticles moves the offset through MovePetal
// and then bakes it into the particle's matrix, which RenderParticles draws.
constexpr int32_t kPetalRenderFlags = 5;
// Taken off the offset's y at each update, so the visible stretch from 0 to -30 lasts about 200
// updates.
constexpr float kRiseStep = 0.15f;
// Sway angles live in the particle's spare floats: current ones at 2 and 3, targets at 4 and 5.
constexpr size_t kSwayFirst = 2;

// Angle 0 drives x and angle 1 drives z; the target of angle k is k + 2. The reference lets
// callers write straight into the particle.
float& Sway(CParticle* particle, int k) { return particle->m_data[kSwayFirst + size_t(k)]; }

int32_t WholeDegrees(float angle) { return TruncClamped(angle, -100000, 100000); }

// Steps one sway angle toward its target and picks a new target once it is near.
void StepSway(CParticle* particle, int k) {
    const int32_t whole = WholeDegrees(Sway(particle, k)), target = WholeDegrees(Sway(particle, k + 2));
    const int32_t d = target - whole;
    // Up by 3 but down by 2, and a distance of 0 counts as down: at 97 with target 100 the angle
    // goes to 100, then to 98 with a new target drawn.
    Sway(particle, k) = float(d > 0 ? whole + 3 : whole - 2);
    if (std::abs(d) >= 3) return;
    // The new target is drawn from the angle before this step. The test for 0 keeps the remainder
    // from dividing by zero.
    if (d > 0)
        Sway(particle, k + 2) = whole ? float(EffectRand() % whole) : 0.0f;
    else
        Sway(particle, k + 2) = whole ? float(359 - EffectRand() % whole) : 359.0f;
}

float SineOfDegrees(float angle) { return std::sin(float(WholeDegrees(angle) % 360) * kEffectDegToRad); }

}  // namespace

void CCherryBlossomEffect::Init() {
    CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance();
    if (!pools) return;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            CParticle* particle = pools->TakeParticle(m_pos.x, m_pos.y, m_pos.z, kPetalRenderFlags);
            if (!particle) continue;
            particle->SetTexture("effect\\cherry_circle.bmp");
            particle->m_tag = m_kind;
            particle->m_index = column;
            particle->m_step = row;
            particle->m_state = 2;
            particle->m_speed = kRiseStep;
            particle->m_scale = 0.55f;
            StartPetal(particle, m_offsets[size_t(column + kColumns * row)]);
            m_particles.push_back(particle);
        }
}

void CCherryBlossomEffect::StartPetal(CParticle* particle, Vector3d& offset) {
    // The random height staggers the petals: one starting at 60 stays unseen for about 400 updates
    // before it reaches 0.
    offset = {0, float(EffectRand() % 100), 0};
    for (int k = 0; k < 4; ++k) Sway(particle, k) = float(EffectRand() % 360);
    particle->m_alpha = 0;
}

void CCherryBlossomEffect::MovePetal(CParticle* particle, Vector3d& offset) {
    const float step = particle->m_speed;
    // A restarted petal still takes this update's step below. At 0 or above a petal only moves
    // along y and keeps its alpha of 0.
    if (offset.y < -30) {
        StartPetal(particle, offset);
    } else if (offset.y < 0) {
        StepSway(particle, 0);
        StepSway(particle, 1);
        offset.x += SineOfDegrees(Sway(particle, 0)) * step;
        offset.z += SineOfDegrees(Sway(particle, 1)) * step;
        // From -20 to -30 takes about 67 updates and 255 / 4 needs 64, so the petal has faded out
        // before it restarts.
        particle->m_alpha = offset.y >= -20 ? 255 : std::max(0, particle->m_alpha - 4);
    }
    offset.y -= step;
}

void CCherryBlossomEffect::UpdateParticles() {
    const CEffectHost* host = GetEffectHost();
    const float latitude = host ? host->GetCameraLatitude() * kEffectDegToRad : 0.0f;
    for (CParticle* particle : m_particles) {
        particle->m_pos = m_pos;
        const int slot = std::clamp(particle->m_index + kColumns * particle->m_step, 0, kColumns * kRows - 1);
        Vector3d& offset = m_offsets[size_t(slot)];
        MovePetal(particle, offset);
        particle->m_matrix.MakeScale(particle->m_scale, particle->m_scale, 1);
        particle->m_matrix.AppendXRotation(kEffectPi);
        particle->m_matrix.AppendXRotation(latitude);
        // The translation comes last so that neither the scale nor the tilt distorts the offset.
        particle->m_matrix.AppendTranslation(offset);
        ++particle->m_age;
    }
}

void CCherryBlossomEffect::RenderParticles() {
    // Twice: the additive blend doubles the petals' brightness.
    for (CParticle* particle : m_particles)
        for (int pass = 0; pass < 2; ++pass) particle->Render(false, 0, 1, 0, 1, 0, true);
}

void CCherryBlossomEffect::FreeParticles() {
    if (CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance())
        for (CParticle* particle : m_particles) pools->GiveBackParticle(particle);
    // Emptied even when there is no pool manager, so no old pointer is drawn later.
    m_particles.clear();
}
