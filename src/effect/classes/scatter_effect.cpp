// The scattered petals: each falls at its own pace along its own heading while it fades.
#include "effect/classes/scatter_effect.h"

#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/framework/sprite_particle.h"
#include "math/trig_tables.h"

namespace {

// Petals start this far above the effect's position.
constexpr float kPetalRaise = 40.0f;
constexpr float kPetalDriftSpeed = 0.2f;
// From an alpha of 250 a petal reaches 0 on its 84th update.
constexpr int32_t kPetalFadePerFrame = 3;

int32_t Heading(const CSpriteParticle& p) { return int32_t(p.m_data[0]); }

}  // namespace

void CScatterEffect::Init() {
    m_petals.Take(*this, kPetals, 1);
    for (CSpriteParticle* p : m_petals.particles) SetupPetal(*p);
}

void CScatterEffect::SetupPetal(CSpriteParticle& p) {
    // Any other kind leaves here with no sprite, and with the lifetime it already had.
    if (m_kind != kPetalKind) return;
    m_lifetime = 300;
    p.SetSprite("이팩트\\sakura01.spr");
    p.SetAction("이팩트\\sakura01.act");
    p.m_scale = float(22 + EffectRand() % 6) / 70;
    // Doubles as the fall per frame in MovePetal: 0.3, 0.45 or 0.6. Changing it alters both the
    // animation's pace and the fall.
    p.m_frameInterval = float(2 + EffectRand() % 3) * 0.15f;
    p.m_angle = float(EffectRand() % 360);
    p.m_data[0] = float(EffectRand() % 360);
    // MovePetal adds to this vector every frame, so it has to start from zero.
    p.m_spriteVec = Vector3d();
    p.m_alpha = 250;
    p.m_destBlend = 6;
}

void CScatterEffect::UpdateParticles() {
    for (CSpriteParticle* p : m_petals.particles) {
        p->m_pos = m_pos;
        MovePetal(*p);
        ++p->m_age;
    }
}

void CScatterEffect::MovePetal(CSpriteParticle& p) {
    p.m_alpha = std::max(p.m_alpha - kPetalFadePerFrame, 0);
    const int32_t heading = Heading(p);
    p.m_spriteVec.x += CosDeg(heading) * kPetalDriftSpeed;
    p.m_spriteVec.y += p.m_frameInterval;
    p.m_spriteVec.z += SinDeg(heading) * kPetalDriftSpeed;
    // The raise is taken off here and not in m_spriteVec, which holds just the distance travelled.
    p.m_matrix.MakeTranslation(p.m_spriteVec.x, p.m_spriteVec.y - kPetalRaise, p.m_spriteVec.z);
}
