// CRotateBgEffect: the funnel quads' spin and shrink, the cloud rings' carried steps.
#include "effect/classes/rotate_bg_effect.h"

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"

namespace {

// A cloud ring's segment step is trunc(m_data[1] / 21), the whole number of the arc's 21sts.
constexpr int32_t kCloudRingStepDivisor = 21;
// Ninety degrees in radians; it tips a funnel quad from its own x-y plane to lie level.
constexpr float kFunnelQuarterTurn = 1.570796f;

// Per funnel quad: the top radius, top height and the height step of each quad below.
float FunnelTopRadius(const CParticle& p) { return p.m_data[2]; }
float FunnelTopHeight(const CParticle& p) { return p.m_data[3]; }
float FunnelLayerStep(const CParticle& p) { return p.m_data[4]; }
float& CloudRingHeight(CParticle& p) { return p.m_data[2]; }

}  // namespace

CRotateBgEffect::~CRotateBgEffect() = default;

void CRotateBgEffect::Init() {
    MakeFunnel();
    MakeClouds();
}

void CRotateBgEffect::MakeFunnel() {
    for (int32_t k = 0; k < kFunnelLayers; ++k) {
        // One random start angle per layer, shared by its quads; later updates advance just the
        // copy held by quad 0.
        const int32_t angle = EffectRand() % 360;
        for (int32_t i = 0; i < kFunnelQuads; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, k);
            if (!p) continue;
            p->SetTexture("effect\\storm2.tga");
            p->m_alpha = 0;
            p->m_scale = 2.0f;
            p->SetColor(50, 50, 255);
            p->m_data[2] = 40.0f;
            p->m_data[3] = 30.0f;
            p->m_data[4] = 5.0f;
            p->m_data[0] = float(angle);
            m_funnel.push_back(p);
        }
    }
}

void CRotateBgEffect::MakeClouds() {
    for (int32_t q = 0; q < kCloudRings; ++q) {
        // A tilt of 80 to 100 degrees keeps the ring's wall near upright, leaning outward below 90
        // and inward above it. It is drawn once per ring so that its segments line up.
        const int32_t tilt = 80 + EffectRand() % 21;
        for (int32_t i = 0; i < kCloudSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, q);
            if (!p) continue;
            p->SetTexture("effect\\cloud11.tga");
            p->m_state = 2;
            // With the divisor of 21 this starting span gives trunc(30 / 21) = 1 degree per
            // segment.
            p->m_data[1] = 30;
            p->m_angle = float(90 * q);
            p->m_alpha = 0;
            p->m_data[0] = float(tilt);
            // Rings go down and narrow together: ring 0 has height 28 and radius 7, ring 1 has 23
            // and 6.
            CloudRingHeight(*p) = float(28 - 5 * q);
            p->m_scale = float(7 - q);
            m_clouds.push_back(p);
        }
    }
}

void CRotateBgEffect::UpdateParticles() {
    for (CParticle* p : m_funnel) {
        p->m_pos = m_pos;
        UpdateFunnelQuad(*p);
        ++p->m_age;
    }
    for (CParticle* p : m_clouds) {
        p->m_pos = m_pos;
        UpdateCloudSegment(*p);
        ++p->m_age;
    }
}

// Height, radius and angle are carried from quad to quad in members. Quad 0 of a layer sets them
// and the later quads step on from there, so the quads must be updated in index order, one layer
// after another.
void CRotateBgEffect::UpdateFunnelQuad(CParticle& p) {
    // The fade-in stops once m_frame reaches 41, and the funnel then keeps the alpha it has, which
    // leaves it faint.
    if (m_frame < 41) ++p.m_alpha;
    if (p.m_alpha < 1) return;
    const int32_t i = p.m_index;
    if (i == 0) {
        m_funnelHeight = -FunnelTopHeight(p);
        m_funnelRadius = FunnelTopRadius(p);
        // The layer turns by 3 to 5 degrees per update, wrapped at 360: 358 plus 4 becomes 2.
        const int32_t angle = (TruncClamped(p.m_data[0], -360000, 360000) + 3 + EffectRand() % 3) % 360;
        p.m_data[0] = float(angle);
        m_funnelAngle = angle;
    } else {
        m_funnelHeight += FunnelLayerStep(p);
        // The shrink lessens further down. With scale 2 the radius goes from 40 to 36 and then
        // 32.4, while y goes from -30 to -25 and -20, nearer the ground.
        m_funnelRadius -= (2.2f - 0.2f * float(i)) * p.m_scale;
    }
    // The order matters: the quad is sized and spun in its own plane, then laid flat, and moved
    // last so that neither scale nor turns disturb its height.
    p.m_matrix.MakeScale(m_funnelRadius / 2, m_funnelRadius / 2, 1);
    p.m_matrix.AppendZRotation(float((m_funnelAngle + 45 * i) % 360) * kEffectDegToRad);
    p.m_matrix.AppendXRotation(kFunnelQuarterTurn);
    p.m_matrix.AppendTranslation({0, m_funnelHeight, 0});
}

void CRotateBgEffect::UpdateCloudSegment(CParticle& p) {
    // On false the segment keeps its present corners and m_chain stays at the last segment built.
    if (!AdvanceCloudRibbon(p, m_cloud)) return;
    UprightRingForm form;
    // The stored height is positive and up is negative y, hence the sign; the ring itself is a
    // strip just 1 unit long.
    form.y0 = -CloudRingHeight(p);
    form.length = 1;
    form.stepDivisor = kCloudRingStepDivisor;
    form.leadAlways = true;
    BuildUprightSegment(p, m_chain, form);
}

void CRotateBgEffect::RenderParticles() {
    for (CParticle* p : m_funnel) p->Render(false, 0, 1, 0, 1, 0, true);
    // Index 0 of a cloud ring has no trailing edge and only starts the chain, so it is not drawn.
    for (CParticle* p : m_clouds)
        if (p->m_index > 0) RenderRingSegment(*p, 0);
}

void CRotateBgEffect::FreeParticles() {
    GiveBackParticles(m_funnel);
    GiveBackParticles(m_clouds);
}
