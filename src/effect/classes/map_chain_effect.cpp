// CMapChainEffect: the rings' rows, spin, second-pass fade and script tuning.
#include "effect/classes/map_chain_effect.h"

#include <algorithm>

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"

namespace {

// Builds five tilted rings round one centre, each from twelve rows of 21 segments in two passes of
// six rows. An update advances every segment's angle, ramps the second pass's alpha and lays the
// corners again through the shared m_chain, so m_particles must keep its order of tilt, row and
// index. SetupParticles replaces much of what Init set with the map script's values.
constexpr int32_t kChainTilts[CMapChainEffect::kTilts] = {25, 50, 95, 120, 165};
// Rows from here on form the second pass, which fades in and out.
constexpr int32_t kChainSecondPass = 6;

float& ChainLift(CParticle& p) { return p.m_data[2]; }
float& ChainSpin(CParticle& p) { return p.m_data[3]; }

}  // namespace

CMapChainEffect::CMapChainEffect() : CEffect(kKind) {
    // One bit for each script word in the range, both ends included.
    m_scriptWordMask = (1u << (kLastScriptWord - kFirstScriptWord + 1)) - 1;
}

CMapChainEffect::~CMapChainEffect() = default;

void CMapChainEffect::Init() {
    for (int32_t tilt : kChainTilts)
        for (int32_t row = 0; row < kRows; ++row)
            for (int32_t i = 0; i < kSegments; ++i) {
                CParticle* p = TakeEffectParticle(*this, i, row);
                if (!p) continue;
                if (row < kChainSecondPass) {
                    p->m_destBlend = 6;
                } else {
                    p->m_srcBlend = 5;
                    p->m_destBlend = 7;
                }
                p->m_speed = 10.0f;
                p->m_scale = 14.0f;
                // Rows start 60 degrees apart, and the remainder gives rows 0 and 6 the same
                // angle, so the second pass lies over the first.
                p->m_angle = float(60 * (row % kChainSecondPass));
                p->m_data[0] = float(tilt);
                p->m_alpha = 255;
                p->m_data[1] = 60;
                ChainLift(*p) = -14.0f;
                ChainSpin(*p) = 1.0f;
                p->ResetCorners();
                p->SetTexture("effect\\hero_005.tga");
                m_particles.push_back(p);
            }
}

void CMapChainEffect::UpdateParticles() {
    const CEffectHost* host = GetEffectHost();
    const float longitude = host ? host->GetCameraLongitude() : 0.0f;
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        p->m_angle += ChainSpin(*p);
        // A single subtraction is enough while the spin is below 360 degrees an update.
        if (p->m_angle >= 360) p->m_angle -= 360;
        if (p->m_step >= kChainSecondPass) {
            // From a full start, alpha stays at 255 to age 250, then loses 3 an update and is 0 at
            // 335. In the next cycle it is full again 85 updates in.
            p->m_alpha += p->m_age % 600 <= 250 ? 3 : -3;
            // Without the clamp, alpha would run far below 0 in the long falling part and come
            // back late.
            p->m_alpha = std::clamp(p->m_alpha, 0, 255);
        }
        p->m_matrix.MakeYRotation(-longitude * kEffectDegToRad);
        BuildTiltedSegment(*p, m_chain);
        ++p->m_age;
    }
}

void CMapChainEffect::RenderParticles() {
    for (CParticle* p : m_particles) {
        // Segment 0 has no earlier edge to join.
        if (p->m_index == 0) continue;
        // SetupParticles gives every row the same blends, so the first pass gets its own back here
        // before drawing.
        if (p->m_step < kChainSecondPass) p->m_destBlend = 6;
        RenderRingSegment(*p, 1);
    }
}

void CMapChainEffect::FreeParticles() { GiveBackParticles(m_particles); }

// Tilt and angle are left as Init set them, which keeps the rings' arrangement.
void CMapChainEffect::SetupParticles() {
    for (CParticle* p : m_particles) {
        p->m_renderFlags = 5;
        p->m_pos = m_pos;
        p->m_speed = GetScriptFloat(15);
        p->m_scale = GetScriptFloat(16);
        p->m_alpha = GetScriptInt(19);
        ChainLift(*p) = GetScriptFloat(21);
        ChainSpin(*p) = GetScriptFloat(22);
        p->m_srcBlend = 5;
        p->m_destBlend = 7;
        p->ResetCorners();
        // Restarts the second pass's fade cycle, which now sets out from the script's alpha.
        p->m_age = 0;
    }
}
