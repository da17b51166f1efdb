// CPalGokEffect: the rockets' delayed rise, burst, fading sparks, twinkles and trail, and their
// camera-facing quads.
#include "effect/classes/firework_effect.h"

#include <algorithm>

#include "effect/classes/effect_particles.h"
#include "effect/classes/facing_square.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_memory_mgr.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"
#include "render/texture_cache.h"

namespace {

// Runs up to 640 rockets through a loop of rise, burst, fade and restart. Init takes particles in
// pairs, so m_rockets and m_copies match index by index, while the state arrays go by EntryOf.
// UpdateParticles ages a rocket before MoveRocket advances its trail, twinkle and alpha, and
// RenderParticles turns that state into two quads per visible rocket.
constexpr Vector3d kLaunchPoint = {-15, 0, 0};
constexpr int32_t kRocketColours[5][3] = {
    {70, 70, 255}, {255, 70, 70}, {70, 255, 70}, {255, 255, 90}, {255, 70, 255}};
// A twinkle may come in this window of ages after its start.
constexpr int32_t kTwinkleFrom = 160, kTwinkleTo = 180;

// From 0.4 to 0.796 units a step; the rockets keep it in m_scale, which here is a speed and not a
// size.
float BurstSpeed() { return 0.4f + 0.004f * float(EffectRand() % 100); }

}  // namespace

CPalGokEffect::~CPalGokEffect() = default;

int32_t CPalGokEffect::EntryOf(const CParticle& p) {
    // Index 5 of group 2 gives 325. The clamp keeps the result inside the per-rocket arrays.
    return std::clamp(p.m_index + kRocketsPerGroup * p.m_step, 0, kRockets - 1);
}

void CPalGokEffect::Init() {
    m_sparkTextures = {g_textureCache.GetTexture("effect\\pok1.tga"),
                       g_textureCache.GetTexture("effect\\pok3.tga"),
                       g_textureCache.GetTexture("effect\\pok2.tga")};
    m_rockets.reserve(size_t(kRockets));
    m_copies.reserve(size_t(kRockets));
    for (int32_t k = 0; k < kGroups; ++k)
        for (int32_t i = 0; i < kRocketsPerGroup; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, k);
            CParticle* copy = p ? TakeEffectParticle(*this, i, k) : nullptr;
            if (!copy) {
                // A rocket without its copy goes back to the pool, because RenderParticles reads
                // both lists with one index.
                if (p) CEffectMemoryMgr::GetInstance()->GiveBackParticle(p);
                continue;
            }
            // MoveRocket ignores ages below 1, so the rockets wake one by one after 301 to 350
            // updates.
            p->m_age = -300 - EffectRand() % 50;
            p->m_angle = float(EffectRand() % 360);
            p->m_alpha = 0;
            p->m_speed = 2.0f;
            p->m_scale = BurstSpeed();
            p->m_data[1] = float(EffectRand() % 360);
            p->m_data[0] = float(EffectRand() % 360);
            p->ResetCorners();
            m_rockets.push_back(p);
            m_copies.push_back(copy);
            const int32_t* colour = kRocketColours[EffectRand() % 5];
            p->SetColor(colour[0], colour[1], colour[2]);
            copy->SetColor(colour[0], colour[1], colour[2]);
            copy->m_srcBlend = p->m_srcBlend = 5;
            copy->m_destBlend = p->m_destBlend = 2;
            const size_t e = size_t(i + kRocketsPerGroup * k);
            m_rocketState[e] = 0;
            m_twinkle[e] = 0;
            m_twinkleStart[e] = 20 * (EffectRand() % 4);
            m_trails[e].fill(kLaunchPoint);
        }
}

void CPalGokEffect::MoveRocket(CParticle& p, int32_t entry) {
    const int32_t a = p.m_age;
    if (a < 1) return;
    const size_t e = size_t(entry);
    std::array<Vector3d, kTrailPoints>& trail = m_trails[e];
    if (a % 3 == 0) {
        // Shifted from the oldest point to the newest, or one position would fill them all. With a
        // shift every third age, point 1 trails the head by one to three steps.
        trail[3] = trail[2];
        trail[2] = trail[1];
        trail[1] = trail[0];
    }
    const int32_t start = m_twinkleStart[e], beat = a % 20;
    const bool inWindow = a >= start + kTwinkleFrom && a <= start + kTwinkleTo;
    // For a start of 20 the window is ages 180 to 200, and the pictures are 1 at 195, 2 at 197 and
    // 1 at 199.
    m_twinkle[e] = !inWindow ? 0 : beat == 15 || beat == 19 ? 1 : beat == 17 ? 2 : 0;
    p.m_angle = float((TruncClamped(p.m_angle, 0, 3600000) + 5) % 360);
    if (m_rocketState[e] == 0) {
        // Negative y is up: 155 steps lift the head by 38.75 before the burst.
        trail[0].y -= 0.25f;
        if (a >= kBurstAge) {
            m_rocketState[e] = 1;
            // Alpha is 0 until here, so a rocket is drawn from its burst until the fade ends, 125
            // to 250 steps later.
            p.m_alpha = 250;
            // Heading and elevation hold for the whole flight.
            const int32_t w = TruncClamped(p.m_data[1], 0, 360), h = TruncClamped(p.m_data[0], 0, 360);
            m_burstDirections[e] = {CosDeg(h) * CosDeg(w), SinDeg(w), SinDeg(h) * CosDeg(w)};
        }
    } else {
        const float s = p.m_scale;
        const Vector3d& d = m_burstDirections[e];
        // The added 0.02 is a steady sink, while the burst speed halves in about 35 steps.
        trail[0] = Plus(trail[0], {d.x * s, d.y * s + 0.02f, d.z * s});
        p.m_scale *= 0.98f;
        p.m_alpha = std::max(0, p.m_alpha - (1 + EffectRand() % 2));
    }
    if (a > kRestartAge) {
        p.m_age = 0;
        // Only this angle is redrawn; m_data[1] stays, so the vertical part of the direction is
        // the same in each burst.
        p.m_data[0] = float(EffectRand() % 360);
        p.m_scale = BurstSpeed();
        trail[0] = kLaunchPoint;
        m_rocketState[e] = 0;
    }
}

void CPalGokEffect::UpdateParticles() {
    for (CParticle* p : m_rockets) {
        p->m_pos = m_pos;
        ++p->m_age;
        MoveRocket(*p, EntryOf(*p));
    }
}

void CPalGokEffect::RenderParticles() {
    const FacingTurn facing = CameraFacingTurn();
    for (size_t n = 0; n < m_rockets.size(); ++n) {
        CParticle& p = *m_rockets[n];
        if (p.m_alpha <= 0) continue;
        const size_t e = size_t(EntryOf(p));
        const int32_t twinkle = std::clamp(m_twinkle[e], 0, 2);
        const FacingSquare square = TurnFacingSquare(facing, TruncClamped(p.m_angle, 0, 359));
        const int32_t alpha = p.m_alpha;
        CParticle* const passes[2] = {&p, m_copies[n]};
        for (int32_t pass = 0; pass < 2; ++pass) {
            CParticle& q = *passes[pass];
            q.m_pos = p.m_pos;
            q.m_texture = m_sparkTextures[size_t(twinkle)];
            // An alpha of 200 gives 200 and 100 for the two passes, or 100 and 50 during a
            // twinkle.
            q.m_alpha = alpha / (pass + 1) / (twinkle != 0 ? 2 : 1);
            PlaceFacingSquare(q, square, m_trails[e][size_t(pass)], p.m_speed - 0.5f * float(pass));
            q.Render(false, 0, 1, 0, 1, 0, true);
        }
        // The first pass wrote the drawn alpha into the rocket itself; without this a twinkle
        // would cut the fade short.
        p.m_alpha = alpha;
    }
}

void CPalGokEffect::FreeParticles() {
    GiveBackParticles(m_rockets);
    GiveBackParticles(m_copies);
}
