// CSteal: the sparks' burst, their fall and their bounce off the ground under them.
#include "effect/classes/steal_effect.h"

#include <algorithm>

#include "actor/ground_port.h"
#include "effect/classes/point_turns.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/sprite_particle.h"

namespace {

// Passed to Take for every spark, while each spark's own index goes in separately.
constexpr int32_t kStealBlended = 1;
// A spark that hits the ground keeps this share of its fall, upward.
constexpr float kStealBounce = -1.5f;

}  // namespace

CSteal::~CSteal() = default;

// All rates are spread over m_lifetime, so motion and size run out together. With a life of 50, a
// speed of 0.5 loses 0.005 a frame and ends at 0.25.
void CSteal::Init() {
    const float life = float(m_lifetime);
    for (int32_t i = 0; i < kSparks; ++i) {
        const float azimuth = float(EffectRand() % 360);
        const float elevation = float(EffectRand() % 100 - 50);
        const float speed = float(EffectRand() % 50 + 50) / 100;
        const float start = float(EffectRand() % 4 + 4);
        const float rise = float(EffectRand() % 90 + 60) / -100;
        const float size = float(EffectRand() % 100 + 100) / 100;
        m_travelled[size_t(i)] = {};
        const size_t before = m_sparks.particles.size();
        m_sparks.Take(*this, 1, kStealBlended, i);
        // Take may add no particle; back() would then be the previous spark, or nothing at all on
        // an empty list.
        if (m_sparks.particles.size() == before) continue;
        CSpriteParticle& s = *m_sparks.particles.back();
        s.m_scale = size;
        s.m_frameInterval = speed;
        s.m_data[2] = speed / life * -0.5f;
        s.m_data[3] = azimuth;
        s.m_data[5] = rise;
        // Negative y is up. A rise of -1 gains 0.04 a frame, so the spark tops out after 25 frames
        // and is falling at 1 after 50 if it meets no ground.
        s.m_data[6] = rise / life * -2;
        // Shrinks the spark to nothing over the lifetime: size 1.5 loses 0.03 a frame.
        s.m_data[7] = -(size / life);
        s.m_spriteVec = TurnedAboutYThenX({0, 0, start}, azimuth, elevation);
        s.m_spriteVec.y -= 10;
        s.SetSprite("이팩트\\particle7.spr");
        s.SetAction("이팩트\\particle7.act");
        s.m_alpha = 255;
    }
}

void CSteal::UpdateParticles() {
    const CGroundPort* world = GetGroundPort();
    for (CSpriteParticle* s : m_sparks.particles) {
        // The clamp keeps the index inside the ten slots of m_travelled.
        Vector3d& travelled = m_travelled[size_t(std::clamp(s->m_index, 0, kSparks - 1))];
        const float speed = std::max(s->m_data[2] + s->m_frameInterval, 0.0f);
        const Vector3d step =
            TurnedAboutY({0, 0, speed}, float(TruncClamped(s->m_data[3], -3600000, 3600000)));
        travelled.x += step.x;
        travelled.z += step.z;
        float fall = s->m_data[5] + s->m_data[6];
        travelled.y += fall;
        // Rebuilt from m_pos each frame, so the sparks follow the effect when it moves.
        s->m_pos = Plus(Plus(m_pos, s->m_spriteVec), travelled);
        // Only a falling spark bounces, or one already on its way up would be turned back down.
        // The new value acts from the next frame: a fall of 0.9 becomes -0.6. Without a ground
        // port nothing bounces.
        if (fall > 0 && world && world->GetGroundHeight(s->m_pos.x, s->m_pos.z) < s->m_pos.y)
            fall /= kStealBounce;
        s->m_scale += s->m_data[7];
        s->m_frameInterval = speed;
        s->m_data[5] = fall;
        ++s->m_age;
    }
}

void CSteal::RenderParticles() { m_sparks.RenderAll(); }

void CSteal::FreeParticles() { m_sparks.GiveBackAll(); }
