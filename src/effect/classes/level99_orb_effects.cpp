// The top-level aura's motes: their start below the owner, rise, sway and fade.
#include "effect/classes/level99_orb_effects.h"

#include <algorithm>
#include <cstdlib>

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// Two sway angles in data words 2 and 3, their targets in words 4 and 5.
constexpr size_t kMoteSway = 2, kMoteTarget = 4;

// Positive y is below the owner, so a mote starts 0 to 99 units down. The loop fills words 2 to 5,
// both sway angles and both targets.
void StartAuraMote(CParticle& p, Vector3d& offset) {
    offset = {0, float(EffectRand() % 100), 0};
    for (size_t k = 0; k < 4; ++k) p.m_data[kMoteSway + k] = float(EffectRand() % 360);
}

// Each angle climbs by 3 or falls by 2 towards its target, and within 2 degrees of it a new target
// is drawn, usually on the other side. At 100 with target 102 the angle becomes 103 and the next
// target is 0 to 99; at 100 with target 99 it becomes 98 and the next is 260 to 359.
void SwayAuraMote(CParticle& p) {
    for (size_t k = 0; k < 2; ++k) {
        const int32_t a = TruncClamped(p.m_data[kMoteSway + k], -360000, 360000);
        const int32_t b = TruncClamped(p.m_data[kMoteTarget + k], -360000, 360000);
        const int32_t d = b - a;
        p.m_data[kMoteSway + k] = float(d > 0 ? a + 3 : a - 2);
        if (std::abs(d) >= 3) continue;
        // The remainder by an angle of 0 would be undefined, so 0 is picked directly.
        const int32_t pick = a == 0 ? 0 : EffectRand() % a;
        p.m_data[kMoteTarget + k] = float(d > 0 ? pick : 359 - pick);
    }
}

}  // namespace

CLevel99OrbEffect::~CLevel99OrbEffect() = default;

void CLevel99OrbEffect::Init() {
    for (int32_t row = 0; row < kMoteRows; ++row)
        for (int32_t j = 0; j < kMoteColumns; ++j) {
            CParticle* p = TakeEffectParticle(*this, j, row);
            if (!p) continue;
            p->SetTexture(m_look.texture);
            p->m_state = 2;
            p->m_speed = 0.15f;
            p->m_scale = m_look.scale;
            if (m_look.tinted) p->SetColor(80, 80, 255);
            // Invisible until MoveMote brings the mote above the owner's origin.
            p->m_alpha = 0;
            StartAuraMote(*p, m_offsets[size_t(j + kMoteColumns * row)]);
            m_motes.push_back(p);
        }
}

// Below the origin only the height changes. At 0.15 an update, a mote starting 99 down needs about
// 660 updates to come into view and some 200 more to pass 30 and start again.
void CLevel99OrbEffect::MoveMote(CParticle& p, Vector3d& offset) {
    const float rise = p.m_speed;
    if (offset.y < -30) {
        StartAuraMote(p, offset);
        p.m_alpha = 0;
    } else if (offset.y < 0) {
        SwayAuraMote(p);
        offset.x += SinDeg(TruncClamped(p.m_data[kMoteSway], -360000, 360000)) * rise;
        offset.z += SinDeg(TruncClamped(p.m_data[kMoteSway + 1], -360000, 360000)) * rise;
        // From 20 units up, 255 falls by 4 an update and is gone after 64 updates, or 9.6 units,
        // just before the restart at 30.
        p.m_alpha = offset.y >= -20 ? 255 : std::max(0, p.m_alpha - 4);
    }
    offset.y -= rise;
    const CEffectHost* host = GetEffectHost();
    const float latitude = host ? host->GetCameraLatitude() * kEffectDegToRad : 0.0f;
    p.m_matrix.MakeScale(p.m_scale, p.m_scale, 1);
    if (m_look.flipped) p.m_matrix.AppendXRotation(kEffectPi);
    p.m_matrix.AppendXRotation(latitude);
    // Moved last, so neither the scale nor the tilts disturb the offset.
    p.m_matrix.AppendTranslation(offset);
}

void CLevel99OrbEffect::UpdateParticles() {
    for (CParticle* p : m_motes) {
        p->m_pos = m_pos;
        // The same slot Init used: column 2 of row 3 is entry 14. The clamp keeps an odd index or
        // step inside the sixteen entries.
        const size_t slot =
            size_t(std::clamp(p->m_index + kMoteColumns * p->m_step, 0, kMoteRows * kMoteColumns - 1));
        MoveMote(*p, m_offsets[slot]);
        ++p->m_age;
    }
}

void CLevel99OrbEffect::RenderParticles() {
    // Twice: the second pass doubles the mote's brightness under the default blend.
    for (CParticle* p : m_motes)
        for (int pass = 0; pass < 2; ++pass) p->Render(false, 0, 1, 0, 1, 0, true);
}

void CLevel99OrbEffect::FreeParticles() { GiveBackParticles(m_motes); }
