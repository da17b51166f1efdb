// CElectricEffect: the fans made at four ticks, the arcs' growth and flicker, and the three-sided
// tubes drawn around each arc segment.
#include "effect/classes/electric_effect.h"

#include <algorithm>
#include <cmath>

#include "actor/actor_seams.h"
#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"
#include "render/texture_cache.h"

namespace {

// One jitter offset: tenths from 0 to 0.6, shifted.
float BoltJitter(float shift) { return 0.1f * float(EffectRand() % 7) - shift; }

}  // namespace

CElectricEffect::~CElectricEffect() = default;

void CElectricEffect::Init() {
    m_lifetime = 300;
    // Looked up once here and shared by the particles that MakeFan creates later.
    m_boltTexture = g_textureCache.GetTexture("effect\\elec1.tga");
}

int32_t CElectricEffect::AngleOf(float dx, float dz) {
    const float n = std::sqrt(dx * dx + dz * dz);
    // Two equal points have no heading; dividing by their distance would give none either.
    if (!(n > 0)) return 0;
    // Finds the first whole degree whose cosine is not above dx / n, then lets the sign of dz
    // choose the half turn. For (3, -4) the ratio 0.6 stops at 54, giving 360 - 54 = 306. A result
    // of 0 is returned as it is, so 360 never comes out.
    int32_t i = 0;
    while (i < 180 && !(dx / n >= CosDeg(i))) ++i;
    return dz / n >= 0 || i == 0 ? i : 360 - i;
}

// Particles are appended arc by arc, segment by segment, with face 0 first. MoveBolt relies on
// that order, because face 0 prepares what the other faces of its segment read.
void CElectricEffect::MakeFan(int32_t angle) {
    for (int32_t n = 0; n < kArcs; ++n) {
        const int32_t theta = angle + 45 * n;
        // One height factor for the whole arc, so its segments join up.
        const float rate = 0.01f * float(EffectRand() % 11);
        for (int32_t s = 0; s < kSegments; ++s)
            for (int32_t f = 0; f < kFaces; ++f) {
                CParticle* p = TakeEffectParticle(*this, s, n);
                if (!p) continue;
                p->m_state = f;
                p->m_texture = m_boltTexture;
                p->m_speed = 0.1f;
                p->m_alpha = 0;
                p->m_data[0] = float(theta);
                p->m_scale = 0;
                p->m_angle = rate;
                p->m_data[1] = 0;
                p->ResetCorners();
                // Slots 2 to 22 hold the 21 points between segments as angles: 180, 180, 171 and
                // so on down to 9. Segment s runs from entry s to entry s + 1.
                for (int32_t k = 0; k <= 20; ++k)
                    p->m_data[size_t(2 + k)] = float(std::min(180, 9 * (21 - k)));
                m_particles.push_back(p);
            }
    }
}

void CElectricEffect::UpdateParticles() {
    // Both calls together cover the full circle with eight arcs, and they run on four ticks in a
    // row.
    if (m_tick >= kFirstFanTick && m_tick <= kLastFanTick) {
        MakeFan(0);
        MakeFan(180);
    }
    if (m_tick == kCrackleTick) PlayWaveFromPlayer("effect\\T_전기.wav", m_pos);
    ++m_tick;
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        ++p->m_age;
        MoveBolt(*p);
    }
}

void CElectricEffect::MoveBolt(CParticle& p) {
    p.m_scale += 0.4f;
    // The scale passes 15 on the 38th update, well after the brightening has ended at age 25, so
    // the alpha holds between the two.
    if (p.m_scale > 15) p.m_alpha -= 2;
    if (p.m_age <= 25) p.m_alpha += 5 + EffectRand() % 4;
    p.m_alpha = std::max(p.m_alpha, 0);
    const CEffectHost* host = GetEffectHost();
    p.m_matrix.MakeYRotation(-(host ? host->GetCameraLongitude() : 0) * kEffectDegToRad);
    const int32_t s = std::clamp(p.m_index, 0, kSegments - 1), f = p.m_state;
    // Only face 0 works out the segment's centre line and side angle; faces 1 to 3 reuse them from
    // the members. The jitter is drawn anew each update, which makes the arc flicker.
    if (f == 0) {
        const int32_t theta = TruncClamped(p.m_data[0], -3600000, 3600000);
        Vector3d points[2];
        for (int32_t k = 0; k < 2; ++k) {
            const float phi = p.m_data[size_t(2 + s + k)];
            // The angle sets both reach and height: at scale 10, 180 lies 20 out at height 0 and
            // 90 lies 10 out at the arc's peak.
            const float r = phi / 90 * p.m_scale;
            points[k] = {r * CosDeg(theta), -SinDeg(TruncClamped(phi, -360, 360)) * p.m_scale * p.m_angle,
                         r * SinDeg(theta)};
            const float jx = BoltJitter(2.3f), jy = BoltJitter(0.3f), jz = BoltJitter(0.3f);
            points[k] = Plus(points[k], {jx, jy, jz});
        }
        m_segmentStart = points[0];
        m_segmentEnd = points[1];
        m_sideAngle = int16_t(
            (AngleOf(m_segmentStart.x - m_segmentEnd.x, m_segmentStart.z - m_segmentEnd.z) + 90) % 360);
    }
    if (s < 1 || s > 18) return;
    // Faces 0 to 3 stand at 0, 120, 240 and 360 degrees around the centre line, so face 3 ends
    // where face 0 began and closes the tube.
    const float ring = CosDeg(120 * f) * p.m_speed;
    const Vector3d o = {ring * CosDeg(m_sideAngle), SinDeg(120 * f) * p.m_speed, ring * SinDeg(m_sideAngle)};
    const Vector3d c1 = Plus(m_segmentStart, o), c3 = Plus(m_segmentEnd, o);
    SetParticleCorner(p, 1, c1);
    SetParticleCorner(p, 3, c3);
    // Each face spans from the previous face's edge to its own. Face 0 only supplies the first
    // edge and is not drawn.
    if (f > 0) {
        SetParticleCorner(p, 0, m_previousPair[0]);
        SetParticleCorner(p, 2, m_previousPair[1]);
    }
    m_previousPair[0] = c1;
    m_previousPair[1] = c3;
}

void CElectricEffect::RenderParticles() {
    for (CParticle* p : m_particles) {
        const int32_t s = p->m_index;
        if (s < 1 || s > 18 || p->m_state < 1) continue;
        p->SetColor(6 * s, 6 * s, 255);
        const int32_t alpha = p->m_alpha;
        // The dimming toward higher segments is for drawing only; the stored alpha is put back
        // because MoveBolt continues from it.
        p->m_alpha = std::max(alpha - 5 * s, 0);
        p->Render(false, float(s - 1) / 21, float(s) / 21, 0, 1, 0, true);
        p->m_alpha = alpha;
    }
}

void CElectricEffect::FreeParticles() { GiveBackParticles(m_particles); }
