// CEvilsPawEffect: the paw image's frames, size and place.
#include "effect/classes/evils_paw_effect.h"

#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/particle.h"

namespace {

// Plays a sequence of textures on a single pooled particle. The constructor builds the frame
// names, Init takes the particle, and UpdateParticles applies the current frame, matrix and
// position before counting down to the next frame. SetupParticles rewinds the sequence. The size
// is copied into the particle by Init and SetupParticles, while m_offset is read at each update.
constexpr int32_t kPawRenderFlags = 5;
constexpr int32_t kSeries = 2, kFramesPerSeries = 10;

void ShowWhole(CParticle* particle, int32_t size) {
    particle->SetColor(255, 255, 255);
    particle->m_alpha = 255;
    particle->m_scale = float(size);
}

}  // namespace

CEvilsPawEffect::CEvilsPawEffect() : CEffect(348) {
    // Words 14 to 42: generic scripts may write them; the paw never reads them.
    m_scriptWordMask = (1u << (kLastScriptWord - kFirstScriptWord + 1)) - 1;
    // Series by series, so index 9 is "1-10" and index 10 is "2-1".
    for (int series = 1; series <= kSeries; ++series)
        for (int frame = 1; frame <= kFramesPerSeries; ++frame)
            m_frameNames.push_back("effect\\" + std::to_string(series) + "-" + std::to_string(frame) +
                                   ".tga");
}

CEvilsPawEffect::~CEvilsPawEffect() = default;

void CEvilsPawEffect::Init() {
    CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance();
    CParticle* particle = pools ? pools->TakeParticle(m_pos.x, m_pos.y, m_pos.z, kPawRenderFlags) : nullptr;
    // With no particle the list stays empty and the other methods' loops do nothing.
    if (!particle) return;
    ShowWhole(particle, m_size);
    particle->m_srcBlend = 5;
    particle->m_destBlend = 6;
    particle->ResetCorners();
    m_particles.push_back(particle);
}

void CEvilsPawEffect::UpdateParticles() {
    const CEffectHost* host = GetEffectHost();
    const float latitude = host ? host->GetCameraLatitude() * kEffectDegToRad : 0.0f;
    for (CParticle* particle : m_particles) {
        particle->SetTexture(CurrentFrameName().c_str());
        particle->m_matrix.MakeScale(particle->m_scale, particle->m_scale, 1);
        // The half turn comes before the tilt by the camera's latitude, which is 0 without a host.
        particle->m_matrix.AppendZRotation(kEffectPi);
        particle->m_matrix.AppendXRotation(latitude);
        particle->m_pos = {m_pos.x + m_offset.x, m_pos.y + m_offset.y, m_pos.z + m_offset.z};
        ++particle->m_age;
    }
    // The countdown has to fall below zero, so an interval of 5 shows a frame for 6 updates and
    // all twenty for 120. The modulo keeps the index valid for CurrentFrameName.
    if (--m_countdown >= 0) return;
    m_currentFrame = (m_currentFrame + 1) % int32_t(m_frameNames.size());
    m_countdown = m_frameInterval;
}

void CEvilsPawEffect::RenderParticles() {
    for (CParticle* particle : m_particles) particle->Render(false, 0, 1, 0, 1, 0, true);
}

void CEvilsPawEffect::FreeParticles() {
    if (CEffectMemoryMgr* pools = CEffectMemoryMgr::GetInstance())
        for (CParticle* particle : m_particles) pools->GiveBackParticle(particle);
    // Clearing the list keeps a second call from giving the same particle back twice.
    m_particles.clear();
}

void CEvilsPawEffect::SetupParticles() {
    m_currentFrame = 0;
    m_countdown = m_frameInterval;
    for (CParticle* particle : m_particles) ShowWhole(particle, m_size);
}
