// CBash: wedges and sparks, faded by the whole-number envelope and drawn as screen quads.
#include "effect/classes/bash_effect.h"

#include <cmath>

#include "effect/classes/alpha_envelope.h"
#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "effect/scripts/effect_clip_table.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"

namespace {

// Draws a flash at a fixed spot on the screen. Init projects the effect's position once and fills
// two particle lists, so nothing later reads the view again. UpdateParticles changes only the
// numbers kept in each particle's m_data and m_alpha, and RenderParticles turns those numbers into
// four screen corners around the stored point. The envelope needs a step, a fade frame and a
// maximum, which wedges keep in slots 2, 3 and 4 and sparks in 9, 10 and 8.
constexpr int32_t kBashBlended = 1;
// The flash centre sits this many pixels above the projected hit point.
constexpr float kBashLift = 40;
// Screen quads lie in front of everything.
constexpr float kBashDepth = 0.000001f, kBashRhw = 0.999999f;

struct BashCorner {
    float x, y, u, v;
};

// Fills the primitive stored inside the particle, so each particle can carry one quad at a time.
// Without a renderer nothing is written or submitted.
void SubmitBashQuad(CParticle& p, const BashCorner (&corners)[4]) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return;
    const uint32_t diffuse = p.Diffuse();
    for (int i = 0; i < 4; ++i) {
        TLVertex& v = p.m_prim.quad[i];
        v.x = corners[i].x;
        v.y = corners[i].y;
        v.z = kBashDepth;
        v.rhw = kBashRhw;
        v.diffuse = diffuse;
        v.u = corners[i].u;
        v.v = corners[i].v;
    }
    p.m_prim.texture = p.m_texture;
    p.m_prim.srcBlend = uint32_t(p.m_srcBlend);
    p.m_prim.destBlend = uint32_t(p.m_destBlend);
    renderer->AddPrim(&p.m_prim, uint32_t(p.m_renderFlags));
}

// The angle is reduced to one turn first, since a spark's angle is summed up over its life without
// being wrapped.
float BashCos(float degrees) { return std::cos(std::fmod(degrees, 360.0f) * kEffectDegToRad); }
float BashSin(float degrees) { return std::sin(std::fmod(degrees, 360.0f) * kEffectDegToRad); }

}  // namespace

CBash::~CBash() = default;

void CBash::Init() {
    const CEffectHost* host = GetEffectHost();
    const Matrix* view = host ? host->GetViewMatrix() : nullptr;
    if (CSceneRenderer* renderer = g_sceneRendererState.renderer; renderer && view) {
        // Without a renderer, host or view matrix the screen position stays 0, 0, but the
        // particles are still made.
        float out[4];
        renderer->ProjectPoint(m_pos, *view, out);
        m_screenX = out[0];
        m_screenY = out[1] - kBashLift;
    }
    for (int32_t i = 0; i < kWedges; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0, kBashBlended);
        if (!p) continue;
        p->m_angle = float(36 * i);
        p->m_scale = 100.0f;
        p->m_data[2] = 28.333334f;
        // With the lifetime of 40 the fade starts at frame 30. The alpha climbs 28, 56, 84 and so
        // on to 170, then falls by 170 / 10 = 17 a step.
        p->m_data[3] = float(m_lifetime - 10);
        p->m_data[4] = 170.0f;
        p->m_alpha = 0;
        p->SetTexture("effect\\alpha_down.tga");
        m_wedges.push_back(p);
    }
    const int32_t sparks = AreEffectsReduced() ? kReducedSparks : kSparks;
    for (int32_t i = 0; i < sparks; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0, kBashBlended);
        if (!p) continue;
        p->m_data[2] = float(EffectRand() % 360);
        p->m_data[3] = float(EffectRand() % 60 + 10) / 10;
        // The turning speed loses two thirds of itself over the lifetime: a speed of 6 changes by
        // 6 / 40 / -1.5 = -0.1 an update and is down to 2 after 40.
        p->m_data[4] = p->m_data[3] / float(m_lifetime) / -1.5f;
        p->m_data[5] = float(EffectRand() % 25 + 5) / 10;
        p->m_data[6] = float(EffectRand() % 40 + 20);
        p->m_data[7] = float(EffectRand() % 30 + 20) / 10;
        p->m_data[8] = 200.0f;
        p->m_data[9] = 20.0f;
        // 40 - 40 / 3 gives frame 27. From 200 the whole-number step is then -(200 / 13) = -15,
        // which leaves 5 after 13 steps.
        p->m_data[10] = float(m_lifetime - m_lifetime / 3);
        p->m_alpha = 0;
        p->SetTexture("EFFECT\\alpha_center.tga");
        m_sparks.push_back(p);
    }
}

void CBash::UpdateParticles() {
    for (CParticle* p : m_wedges) {
        p->m_alpha =
            StepWholeAlpha(*this, int32_t(p->m_data[3]), int32_t(p->m_data[4]), p->m_data[2], p->m_alpha);
        ++p->m_age;
    }
    for (CParticle* p : m_sparks) {
        p->m_alpha =
            StepWholeAlpha(*this, int32_t(p->m_data[10]), int32_t(p->m_data[8]), p->m_data[9], p->m_alpha);
        // Speed changes before the angle uses it; the radius in slot 6 grows by the constant slot
        // 7.
        p->m_data[3] += p->m_data[4];
        p->m_data[2] += p->m_data[3];
        p->m_data[6] += p->m_data[7];
        ++p->m_age;
    }
}

void CBash::RenderParticles() {
    const float x = m_screenX, y = m_screenY;
    for (CParticle* p : m_wedges) {
        const float r = p->m_scale, a = p->m_angle, u = float(p->m_index % 4) * 0.25f;
        // The last two corners share the centre, which folds the quad into a triangle. Ten of
        // them, 36 degrees each, close the circle.
        const BashCorner corners[4] = {{x + r * BashCos(a), y - r * BashSin(a), u, 0},
                                       {x + r * BashCos(a + 36), y - r * BashSin(a + 36), u + 0.25f, 0},
                                       {x, y, u, 1},
                                       {x, y, u, 1}};
        SubmitBashQuad(*p, corners);
    }
    for (CParticle* p : m_sparks) {
        // The half width is an angle, so a spark gets wider as its radius grows.
        const float a = p->m_data[2], half = p->m_data[5], r = p->m_data[6];
        const BashCorner corners[4] = {{x, y, 0.5f, 0},
                                       {x + r * BashCos(a - half), y - r * BashSin(a - half), 1, 1},
                                       {x + r * BashCos(a + half), y - r * BashSin(a + half), 0, 1},
                                       {x, y, 0.5f, 0}};
        SubmitBashQuad(*p, corners);
    }
}

void CBash::FreeParticles() {
    GiveBackParticles(m_wedges);
    GiveBackParticles(m_sparks);
}
