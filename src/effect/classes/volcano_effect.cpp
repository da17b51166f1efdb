// CVolcanoEffect: the rings by kind, their growth, fade and half-sine walls.
#include "effect/classes/volcano_effect.h"

#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// A kind's texture and its alpha steps: up to age 10, down after.
struct VolcanoLook {
    int32_t kind;
    const char* texture;
    // Kind 223 climbs from 1 to 221 over ages 0 to 10, then loses 8 a frame and is gone after 28
    // more. A down step of 2 stretches that to 111.
    int32_t up, down;
};

constexpr VolcanoLook kVolcanoLooks[] = {
    {223, "effect\\ring_white.tga", 20, 8},  {225, "effect\\ring_red.tga", 20, 2},
    {236, "effect\\ring_blue.tga", 20, 2},   {237, "effect\\magic_green.tga", 20, 2},
    {238, "effect\\ring_white.tga", 20, 2},  {261, "effect\\ring_yellow.tga", 20, 2},
    {263, "effect\\ring_yellow.tga", 10, 2}, {773, "effect\\ring_purple.tga", 10, 2},
    {886, "effect\\ring_blue.tga", 20, 5},   {934, "effect\\ring_white.tga", 20, 5},
    {936, "effect\\ring_red.tga", 20, 5},    {937, "effect\\ring_yellow.tga", 20, 5},
    {938, "effect\\ring_brown.tga", 20, 5},
};

// The low kind, the slow kind and the one that tints its rings blue.
constexpr int32_t kVolcanoLowKind = 223, kVolcanoSlowKind = 261, kVolcanoBlueKind = 886;

// Null for an unlisted kind; Init, SetSegmentTexture and FadeSegment each test for it.
const VolcanoLook* VolcanoLookOf(int32_t kind) {
    for (const VolcanoLook& look : kVolcanoLooks)
        if (look.kind == kind) return &look;
    return nullptr;
}

}  // namespace

void CVolcanoEffect::Init() {
    if (VolcanoLookOf(m_kind)) MakeRings();
}

void CVolcanoEffect::MakeRings() {
    for (int32_t r = 0; r < kRows; ++r)
        for (int32_t i = 0; i < kSegments; ++i) {
            CParticle* p = TakeSegment(i, r);
            if (!p) continue;
            SetupSegment(*p, m_kind);
            SetSegmentTexture(*p, m_kind);
            m_particles.push_back(p);
        }
}

void CVolcanoEffect::SetupSegment(CParticle& p, int32_t kind) const {
    const int32_t r = p.m_step;
    // Not 0, because IsOwnerAlive needs a segment at 1 or more and would be false if asked before
    // the first update.
    p.m_alpha = 1;
    p.m_data[1] = 360;
    // The four rings start a quarter turn apart and at scales 1 to 4, so they don't lie on top of
    // each other.
    p.m_angle = float(90 * r);
    RibbonHeight(p) = 0;
    p.m_scale = float(r + 1);
    const bool low = kind == kVolcanoLowKind;
    p.m_data[0] = low ? 70.0f : 80.0f;
    p.m_speed = low ? 15.0f : 25.0f;
    if (kind == kVolcanoBlueKind) p.SetColor(0, 0, 255);
}

void CVolcanoEffect::SetSegmentTexture(CParticle& p, int32_t kind) {
    if (const VolcanoLook* look = VolcanoLookOf(kind)) p.SetTexture(look->texture);
}

void CVolcanoEffect::FadeSegment(CParticle& p, int32_t kind) const {
    const VolcanoLook* look = VolcanoLookOf(kind);
    if (!look) return;
    if (p.m_age <= 10)
        p.m_alpha += look->up;
    else
        p.m_alpha = std::max(0, p.m_alpha - look->down);
}

// The age goes up after the update, so FadeSegment sees age 0 first and brightens 11 times.
void CVolcanoEffect::UpdateParticles() {
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        UpdateSegment(*p);
        ++p->m_age;
    }
}

// The wall is built last, from this frame's scale, angle and alpha.
void CVolcanoEffect::UpdateSegment(CParticle& p) {
    const bool slow = m_kind == kVolcanoSlowKind;
    p.m_scale += slow ? 0.1f : 0.3f;
    // Drops by 1 a frame to a floor: 80 reaches 40 after 40 frames, or 30 after 50 for the slow
    // kind.
    p.m_data[0] = std::max(slow ? 30.0f : 40.0f, p.m_data[0] - 1);
    p.m_angle = float(TruncClamped(p.m_angle, -3600000, 3600000) + (slow ? 3 : 5));
    FadeSegment(p, m_kind);
    BuildSegment(p);
}

// Nine degrees a segment makes the half-sine: height 0 at segment 0, the full m_speed at segment
// 10 and 0 again at 20. With m_speed 25, segment 5 stands about 17.7 high.
void CVolcanoEffect::BuildSegment(CParticle& p) { BuildWallSegment(p, p.m_speed * SinDeg(9 * p.m_index)); }

void CVolcanoEffect::RenderParticles() {
    for (CParticle* p : m_particles) {
        p->m_destBlend = 6;
        // Segment 0 of each ring is built but not drawn.
        if (p->m_index >= 1) RenderRingSegment(*p, 0);
    }
}

// False for an empty list too, which is how an unlisted kind ends.
bool CVolcanoEffect::IsOwnerAlive() {
    return std::any_of(m_particles.begin(), m_particles.end(),
                       [](const CParticle* p) { return p->m_alpha >= 1; });
}
