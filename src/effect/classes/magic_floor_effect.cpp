// CMagicFloorEffect: the decals' turn, the bands' growth and 300-frame alpha cycle.
#include "effect/classes/magic_floor_effect.h"

#include <algorithm>

#include "effect/classes/effect_particles.h"
#include "effect/classes/floor_decals.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"

namespace {

// Lays six turning decals at the effect's position and rings them with two variants of four cloud
// bands. Init fills both lists; each update turns the decals and lays the corners of every band
// segment afresh through the shared m_chain. As a segment joins the one before it, m_bands has to
// keep the order in which MakeBands filled it. Script setup is handed the decals only, so the
// bands stay as built.
constexpr const char* kFloorDecalTextures[CMagicFloorEffect::kDecals] = {
    "effect\\hero_011.tga", "effect\\hero_001.tga", "effect\\hero_021.tga",
    "effect\\hero_002.tga", "effect\\hero_031.tga", "effect\\hero_003.tga"};
// Degrees a frame of decal i: the pairs turn at +1, +2 and -1.
constexpr int32_t kFloorDecalTurn[CMagicFloorEffect::kDecals] = {1, 1, 2, 2, -1, -1};

}  // namespace

CMagicFloorEffect::CMagicFloorEffect() : CEffect(kKind) {
    // Sets one low bit for each script word from the first to the last, both included: three words
    // would give 7. The range must stay under 32 words for the shift to be valid.
    m_scriptWordMask = (1u << (kLastScriptWord - kFirstScriptWord + 1)) - 1;
}

CMagicFloorEffect::~CMagicFloorEffect() = default;

void CMagicFloorEffect::Init() {
    for (int32_t i = 0; i < kDecals; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0);
        if (!p) continue;
        p->SetTexture(kFloorDecalTextures[i]);
        p->m_alpha = 255;
        p->m_angle = 0;
        p->m_data[0] = 0;
        p->m_scale = 30.0f;
        p->ResetCorners();
        m_decals.push_back(p);
    }
    MakeBands(0);
    MakeBands(1);
}

void CMagicFloorEffect::MakeBands(int32_t variant) {
    for (int32_t ring = 0; ring < kBandRings; ++ring) {
        // Drawn once per ring, so its segments share a start angle and the ring holds together,
        // while word 0 below is drawn for each segment.
        const int32_t start = EffectRand() % 360;
        for (int32_t i = 0; i < kBandSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, ring);
            if (!p) continue;
            p->SetTexture("effect\\cloud11.tga");
            p->m_alpha = 200;
            p->m_data[1] = 30;
            p->m_angle = float(start);
            p->m_data[0] = float(80 + EffectRand() % 21);
            p->m_data[2] = 1.0f;
            p->SetColor(255, 100, 100);
            p->ResetCorners();
            // Heights by ring are 48, 43, 38, 33 for variant 0 and 28, 23, 18, 13 for variant 1.
            p->m_speed = float((variant == 0 ? 48 : 28) - 5 * ring);
            p->m_scale = variant == 0 ? 11.0f : 22.0f;
            m_bands.push_back(p);
        }
    }
}

void CMagicFloorEffect::UpdateParticles() {
    for (CParticle* p : m_decals) {
        p->m_pos = m_pos;
        // Clamped so that the index can't read outside the turn table.
        const size_t turn = size_t(std::clamp(p->m_index, 0, kDecals - 1));
        TurnFloorDecal(*p, float(kFloorDecalTurn[turn]));
        ++p->m_age;
    }
    for (CParticle* p : m_bands) MoveBand(*p);
}

void CMagicFloorEffect::MoveBand(CParticle& p) {
    p.m_pos = m_pos;
    p.m_angle = float(TruncClamped(p.m_angle + 5, -3600000, 3600000) % 360);
    // From 30 to 180 in steps of 3 takes 50 updates.
    p.m_data[1] = std::min(p.m_data[1] + 3, 180.0f);
    // At the cycle's start alpha is set to 50 and raised in the same update, reaching 62 at e =
    // 11. It holds until e = 100, falls by 1 to reach 0 at e = 162 and stays dark to 299. The
    // reset must come before the raise.
    const int32_t e = p.m_age % 300;
    if (e == 0) p.m_alpha = 50;
    if (e > 100) p.m_alpha = std::max(p.m_alpha - 1, 0);
    if (e < 12) ++p.m_alpha;
    UprightRingForm form;
    // Negative y is up, so this places the band at its height above the floor.
    form.y0 = -p.m_speed;
    form.length = p.m_data[2];
    BuildUprightSegment(p, m_chain, form);
    ++p.m_age;
}

void CMagicFloorEffect::RenderParticles() {
    for (CParticle* p : m_decals) p->Render(false, 0, 1, 0, 1, 0, true);
    for (CParticle* p : m_bands)
        if (p->m_index > 0) RenderRingSegment(*p, 0);
}

void CMagicFloorEffect::FreeParticles() {
    GiveBackParticles(m_decals);
    GiveBackParticles(m_bands);
}

void CMagicFloorEffect::SetupParticles() { SetupDecalsFromScript(*this, m_decals); }
