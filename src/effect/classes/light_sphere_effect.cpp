// CLightSphereEffect: the core's pulse and fade, and the rays' breathing reach.
#include "effect/classes/light_sphere_effect.h"

#include <algorithm>

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"
#include "render/texture_cache.h"

namespace {

// The core brightens until this age and fades after it; the rays fade after the second.
constexpr int32_t kCoreFadeAge = 300, kRayFadeAge = 501;

}  // namespace

CLightSphereEffect::~CLightSphereEffect() = default;

// The cores all get the same values and nothing random moves them, so they stay exactly on top of
// one another.
void CLightSphereEffect::Init() {
    CTexture* coreTexture = g_textureCache.GetTexture("effect\\thunder_center.bmp");
    for (int32_t i = 0; i < kCore; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0);
        if (!p) continue;
        p->m_texture = coreTexture;
        p->m_scale = 3.5f;
        // 1 is the lowest alpha that IsOwnerAlive counts as showing.
        p->m_alpha = 1;
        p->m_data[2] = -10.0f;
        p->m_data[3] = 0;
        p->ResetCorners();
        m_core.push_back(p);
    }
    // Two sets of 4 groups of 80 make up to 640 rays; the sets differ only in the axis their base
    // lies along.
    MakeRays(0);
    MakeRays(1);
}

void CLightSphereEffect::MakeRays(int32_t set) {
    CTexture* rayTexture = g_textureCache.GetTexture("effect\\white02.bmp");
    for (int32_t g = 0; g < kRayGroups; ++g)
        for (int32_t i = 0; i < kRaysPerGroup; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, g);
            if (!p) continue;
            p->m_texture = rayTexture;
            p->m_alpha = 40;
            p->m_scale = 1.0f;
            p->m_data[0] = float(EffectRand() % 360);
            p->m_angle = float(EffectRand() % 360);
            // A random breathing phase for each ray keeps them from stretching in step.
            p->m_data[1] = float(EffectRand() % 360);
            p->m_data[2] = 10.0f;
            p->m_data[3] = float(set);
            const int32_t c = EffectRand() % 2 == 1 ? 55 : 105;
            p->SetColor(c, c, 255);
            p->ResetCorners();
            m_rays.push_back(p);
        }
}

// Counted from age 0, alpha climbs from 1 to 255 by age 254, holds, then falls from age 300 and is
// gone at 554.
void CLightSphereEffect::MoveCore(CParticle& p, float latitude) {
    p.m_alpha = p.m_age <= kCoreFadeAge - 1 ? std::min(p.m_alpha + 1, 255) : std::max(p.m_alpha - 1, 0);
    p.m_data[3] = float((TruncClamped(p.m_data[3], 0, 360) + 2) % 360);
    // The pulse is 5% either way, 3.325 to 3.675, and takes 180 updates at 2 degrees each.
    const float s = p.m_scale * (1 + 0.05f * SinDeg(int32_t(p.m_data[3])));
    p.m_matrix.MakeScale(s, s, 1);
    p.m_matrix.AppendXRotation(latitude * kEffectDegToRad);
    p.m_matrix.AppendTranslation({0, p.m_data[2], 0});
}

// The ray's corners are rebuilt every update from its fixed pitch and heading and its changing
// reach; the matrix is not touched.
void CLightSphereEffect::MoveRay(CParticle& p) {
    // Growth stops at the first value past 10, about 10.14 after 117 updates.
    if (p.m_scale < 10) p.m_scale *= 1.02f;
    // An alpha of 40 is used up between ages 501 and 540, a little before the core's.
    if (p.m_age >= kRayFadeAge) p.m_alpha = std::max(p.m_alpha - 1, 0);
    // The step is 1 or 2 degrees at random, so the rays' rhythms keep drifting apart.
    p.m_data[1] = float((TruncClamped(p.m_data[1], 0, 360) + 1 + EffectRand() % 2) % 360);
    const int32_t pitch = TruncClamped(p.m_data[0], 0, 360), heading = TruncClamped(p.m_angle, 0, 360);
    // Swings between 0 and twice the scale, so a grown ray shrinks to nothing and reaches out to
    // about 20.
    const float reach = p.m_scale * (1 + SinDeg(int32_t(p.m_data[1])));
    const float centre = p.m_data[2];
    const Vector3d tip = {reach * CosDeg(pitch) * CosDeg(heading), reach * SinDeg(pitch) - centre,
                          reach * CosDeg(pitch) * SinDeg(heading)};
    // Corners 0 and 1 share the tip, which folds the quad into a triangle. Its base, one unit
    // wide, sits 10 units up, where MoveCore places the core.
    SetParticleCorner(p, 0, tip);
    SetParticleCorner(p, 1, tip);
    const bool acrossZ = p.m_data[3] != 0;
    SetParticleCorner(p, 2, acrossZ ? Vector3d{0, -centre, -0.5f} : Vector3d{-0.5f, -centre, 0});
    SetParticleCorner(p, 3, acrossZ ? Vector3d{0, -centre, 0.5f} : Vector3d{0.5f, -centre, 0});
}

void CLightSphereEffect::UpdateParticles() {
    const CEffectHost* host = GetEffectHost();
    const float latitude = host ? host->GetCameraLatitude() : 0;
    for (CParticle* p : m_core) {
        p->m_pos = m_pos;
        // Age advances before the move, so the fade ages are compared with the new value.
        ++p->m_age;
        MoveCore(*p, latitude);
    }
    for (CParticle* p : m_rays) {
        p->m_pos = m_pos;
        ++p->m_age;
        MoveRay(*p);
    }
}

void CLightSphereEffect::RenderParticles() {
    for (CParticle* p : m_core) p->Render(false, 0, 1, 0, 1, 0, true);
    for (CParticle* p : m_rays) p->Render(false, 0, 1, 0, 1, 0, true);
}

void CLightSphereEffect::FreeParticles() {
    GiveBackParticles(m_core);
    GiveBackParticles(m_rays);
}

// Goes by alpha alone and doesn't look at the owner. With both lists empty it is false at once.
bool CLightSphereEffect::IsOwnerAlive() {
    const auto shows = [](const CParticle* p) { return p->m_alpha >= 1; };
    return std::any_of(m_core.begin(), m_core.end(), shows) ||
           std::any_of(m_rays.begin(), m_rays.end(), shows);
}
