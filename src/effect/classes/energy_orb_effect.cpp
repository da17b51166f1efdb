// The orbiting orbs: their looks by kind, the fade-in, the orbit, the bob and the pulse.
#include "effect/classes/energy_orb_effect.h"

#include <algorithm>

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// Places a ring of orbs around the effect's position, each made of m_perOrb pooled particles.
// SetOrbCount clamps the count and runs Init, which takes the particles and gives them their
// starting motion. UpdateParticles works out the camera turns once, then MoveOrb rebuilds a
// particle's matrix from the angle, phase and radius that the particle itself carries.
constexpr int32_t kFadeInFrames = 200;

}  // namespace

void CEnergyOrbEffect::SetOrbCount(int32_t n) {
    n = std::clamp(n, 0, kMaxOrbs);
    // Repeating the current count takes no further particles.
    if (n == m_orbCount) return;
    m_orbCount = n;
    Init();
}

void CEnergyOrbEffect::Init() {
    if (m_orbCount < 1) return;
    for (int32_t c = 0; c < m_orbCount; ++c) {
        // Drawn once per orb, outside the inner loop, so the particles of one orb share their
        // phase and stay concentric.
        const int phase = EffectRand() % 360, spin = EffectRand() % 3;
        for (int32_t i = 0; i < m_perOrb; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, c);
            if (!p) continue;
            // Whole-degree division: 7 orbs stand 51 degrees apart, with 54 left between the last
            // and the first.
            p->m_angle = float(c * (360 / m_orbCount));
            p->SetTexture("effect\\thunder_center.bmp");
            p->m_alpha = 0;
            p->m_scale = 0.8f;
            p->m_speed = 0.15f;
            p->m_data[2] = 8.0f;
            p->m_data[0] = float(phase);
            p->m_data[3] = float(spin);
            p->m_data[4] = -12.0f;
            if (i == 0) p->m_destBlend = 6;
            // Must follow the defaults above, since it overwrites some of them for certain kinds.
            ApplyKindLook(*p);
            m_particles.push_back(p);
        }
    }
}

void CEnergyOrbEffect::ApplyKindLook(CParticle& p) const {
    struct Look {
        int32_t kind;
        const char* texture;
        float scale;
    };
    constexpr Look kLooks[] = {{735, "effect\\FireOrb.bmp", 2.3f},
                               {736, "effect\\LightningOrb.bmp", 2.3f},
                               {737, "effect\\WaterOrb.bmp", 1.3f},
                               {738, "effect\\StoneOrb.bmp", 2.3f},
                               {1005, "effect\\fog1.tga", 6.0f}};
    if (m_kind == 228) {
        if (p.m_index == 0)
            p.SetColor(0, 0, 255);
        else
            p.SetColor(255, 255, 0);
        return;
    }
    for (const Look& look : kLooks)
        if (look.kind == m_kind) {
            p.SetTexture(look.texture);
            p.m_scale = look.scale;
        }
    if (m_kind != 1005) return;
    // A third of the default speed: MoveOrb adds 0.25 degrees a step instead of 0.75, so one turn
    // takes 1440 steps instead of 480.
    p.m_speed = 0.05f;
    p.m_data[2] = 4.0f;
    p.m_data[3] = 0.0f;
    p.m_data[4] = -8.0f;
    p.m_destBlend = 6;
}

void CEnergyOrbEffect::UpdateParticles() {
    const OrbTurns turns = CameraTurns();
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        MoveOrb(*p, turns);
        ++p->m_age;
    }
}

CEnergyOrbEffect::OrbTurns CEnergyOrbEffect::CameraTurns() {
    const CEffectHost* host = GetEffectHost();
    const float latitude = host ? host->GetCameraLatitude() : 0;
    return {TurnOf(latitude * kEffectDegToRad), TurnOf(kEffectPi)};
}

void CEnergyOrbEffect::MoveOrb(CParticle& p, const OrbTurns& turns) const {
    // The test includes age 200, so alpha climbing from 0 at age 0 stops at 201.
    if (p.m_age <= kFadeInFrames) ++p.m_alpha;
    p.m_angle = p.m_speed * 5 + p.m_angle;
    if (p.m_angle > 360) p.m_angle -= 360;
    if (p.m_alpha < 1) return;
    p.m_data[0] = float(int32_t(p.m_data[0] + p.m_data[3]) % 360);
    const int32_t phase = int32_t(p.m_data[0]);
    // The size swings by a tenth: scale 2.3 runs from 2.07 to 2.53, and the first particle of a
    // pair from 2.3 to 2.76.
    float pulse = SinDeg(phase) * p.m_scale * 0.1f;
    if (m_perOrb > 1 && p.m_index == 0) pulse += p.m_scale * 0.1f;
    const float s = p.m_scale + pulse;
    const float bob = 0.6f * SinDeg(phase);
    const int32_t a = int32_t(p.m_angle);
    Vector3d at;
    // The bob moves the radius as well as the height: 8 becomes 7.4 to 8.6. With m_data[3] at 0
    // the phase stands still and the height is constant.
    at.Set((p.m_data[2] + bob) * CosDeg(a), bob * p.m_data[3] + p.m_data[4], (p.m_data[2] + bob) * SinDeg(a));
    p.m_matrix.MakeScale(s, s, s);
    p.m_matrix.AppendXRotation(turns.tilt.cosine, turns.tilt.sine);
    p.m_matrix.AppendXRotation(turns.flip.cosine, turns.flip.sine);
    p.m_matrix.AppendTranslation(at);
}

void CEnergyOrbEffect::RenderParticles() {
    for (CParticle* p : m_particles) p->Render(false, 0, 1, 0, 1, 0, true);
}

void CEnergyOrbEffect::FreeParticles() { GiveBackParticles(m_particles); }
