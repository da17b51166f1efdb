// CMapMagicZoneEffect: the floor circles' turn, the glints' pulse and the rings' spin.
#include "effect/classes/map_magic_zone_effect.h"

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// A quad's height below the effect, and a glint's pulse phase.
float& ZoneHeight(CParticle& p) { return p.m_data[2]; }
// Only for glints: the rings keep their tilt in this same word.
float& ZonePulse(CParticle& p) { return p.m_data[0]; }

// A flat square on the circle of the radius at the quad's height, its first corner at the angle.
void LayZoneQuad(CParticle& p, float radius, int32_t angle) {
    constexpr int kCornerAt[4] = {0, 1, 3, 2};  // quarter turns: corners 0, 1, 3, 2 go round
    // With radius 27 and angle 0, corner 0 lies at x 27, corner 1 at z 27, corner 3 at x -27 and
    // corner 2 at z -27. The radius is thus half the diagonal, not half the side.
    for (int quarter = 0; quarter < 4; ++quarter) {
        TLVertex& corner = p.m_corners[kCornerAt[quarter]];
        const int32_t at = (angle + 90 * quarter) % 360;
        corner.x = radius * CosDeg(at);
        corner.y = ZoneHeight(p);
        corner.z = radius * SinDeg(at);
    }
}

}  // namespace

CMapMagicZoneEffect::~CMapMagicZoneEffect() = default;

void CMapMagicZoneEffect::Init() {
    MakeFloorCircle(0);
    MakeFloorCircle(1);
    MakeGlints();
    MakeRings();
}

// The two circles start 45 degrees apart and turn at the same rate, so they keep that angle
// between them. Their heights differ by 0.1 so that the squares don't share a plane.
void CMapMagicZoneEffect::MakeFloorCircle(int32_t n) {
    CParticle* p = TakeEffectParticle(*this, 0, 0);
    if (!p) return;
    const bool first = n == 0;
    p->SetTexture(first ? "effect\\mjin2.tga" : "effect\\mjin.tga");
    p->m_angle = first ? 0.0f : 45.0f;
    p->m_alpha = first ? 200 : 50;
    ZoneHeight(*p) = first ? -0.5f : -0.4f;
    p->m_scale = 30.0f;
    p->m_data[0] = 0;
    p->ResetCorners();
    m_floorCircles.push_back(p);
}

void CMapMagicZoneEffect::MakeGlints() {
    for (int32_t i = 0; i < kGlints; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0);
        if (!p) continue;
        p->SetTexture("effect\\pikapika2.bmp");
        p->m_scale = 46.0f;
        // Glint 0 starts at phase 0 and glint 1 at 180, so one swells as the other shrinks.
        ZonePulse(*p) = float(180 * i);
        p->m_angle = 0;
        p->m_alpha = 25;
        ZoneHeight(*p) = -1.0f;
        p->ResetCorners();
        m_glints.push_back(p);
    }
}

// Rings 0, 1 and 2 would get widths of 15, 13 and 11, radii of 12.9, 13.1 and 13.3 and tilts of
// 55, 50 and 45. Corners aren't reset here because each update lays them.
void CMapMagicZoneEffect::MakeRings() {
    for (int32_t g = 0; g < kRings; ++g)
        for (int32_t i = 0; i < kRingSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, g);
            if (!p) continue;
            p->SetTexture("effect\\ring_blue.tga");
            p->m_state = 3;
            p->m_alpha = 50;
            p->m_angle = float(90 * g);
            p->m_data[1] = 315;
            p->m_speed = float(15 - 2 * g);
            p->m_scale = 12.9f + 0.2f * float(g);
            p->m_data[0] = float(55 - 5 * g);
            ZoneHeight(*p) = 0;
            m_rings.push_back(p);
        }
}

// All turning and pulsing goes into the corners, which are laid again each frame; the matrix does
// no more than cancel the camera's turn. Changing a particle's angle therefore shows only after
// its corners are rebuilt.
void CMapMagicZoneEffect::UpdateParticles() {
    const CEffectHost* host = GetEffectHost();
    // Undoes the camera turn that drawing applies.
    const float unturn = -(host ? host->GetCameraLongitude() : 0.0f) * kEffectDegToRad;
    for (CParticle* p : m_floorCircles) {
        p->m_pos = m_pos;
        p->m_angle = float(TruncClamped(p->m_angle + 1, -3600000, 3600000) % 360);
        // The circle's corners lie 27 units from the centre, 0.9 of its scale of 30.
        LayZoneQuad(*p, 0.9f * p->m_scale, TruncClamped(p->m_angle, -360000, 360000));
        p->m_matrix.MakeYRotation(unturn);
        ++p->m_age;
    }
    for (CParticle* p : m_glints) {
        p->m_pos = m_pos;
        const int32_t pulse = (TruncClamped(ZonePulse(*p), -360000, 360000) + 3) % 360;
        ZonePulse(*p) = float(pulse);
        // Runs from 0.8 to 1.0 of the scale, 36.8 to 46, and back every 120 updates.
        const float radius = 0.8f * p->m_scale + (SinDeg(pulse) + 1) * 0.1f * p->m_scale;
        // The angle depends on the index alone, so a glint pulses but never turns.
        LayZoneQuad(*p, radius, 23 * p->m_index);
        p->m_matrix.MakeYRotation(unturn);
        ++p->m_age;
    }
    for (CParticle* p : m_rings) {
        p->m_pos = m_pos;
        // Ring g gains 3 + g degrees an update, so the outer rings gain on the inner.
        p->m_angle = float(TruncClamped(float(p->m_step) + p->m_angle + 3, -3600000, 3600000));
        p->m_matrix.MakeYRotation(unturn);
        UprightRingForm form;
        // The width is 0 at segment 0, the full m_speed at segment 10 and 0 again at segment 20.
        form.length = SinDeg(9 * p->m_index) * p->m_speed;
        form.leadAlways = true;
        // Each segment takes its leading edge from the one built before it through m_chain, so
        // this loop must follow the order MakeRings used.
        BuildUprightSegment(*p, m_chain, form);
        ++p->m_age;
    }
}

void CMapMagicZoneEffect::RenderParticles() {
    for (CParticle* p : m_floorCircles) {
        // Set on every draw, so circles and rings keep this blend whatever was stored before; the
        // glints use the one they hold.
        p->m_destBlend = 6;
        p->Render(false, 0, 1, 0, 1, 0, true);
    }
    for (CParticle* p : m_glints) p->Render(false, 0, 1, 0, 1, 0, true);
    for (CParticle* p : m_rings) {
        p->m_destBlend = 6;
        if (p->m_index > 0) RenderRingSegment(*p, 0);
    }
}

void CMapMagicZoneEffect::FreeParticles() {
    GiveBackParticles(m_floorCircles);
    GiveBackParticles(m_glints);
    GiveBackParticles(m_rings);
}
