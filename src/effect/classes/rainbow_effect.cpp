// CRainbowEffect: the bands' rise, fade, colours and arch points.
#include "effect/classes/rainbow_effect.h"

#include <algorithm>

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

namespace {

// Draws an arch as bands of short quads whose corners are worked out afresh at each update. Init
// takes the particles band by band and in segment order, and UpdateParticles walks the same array,
// joining a segment to the one before it through m_chain. That order must hold, because the chain
// is shared by the bands and a band's index 0 only seeds it. Fading runs on the particle's age,
// while the growing m_angle swings the half circle round its centre.
constexpr int16_t kRainbowColours[CRainbowEffect::kBands][3] = {
    {255, 0, 0}, {255, 126, 0}, {255, 255, 0}, {0, 255, 0}, {0, 0, 255}, {115, 50, 200}, {255, 0, 255}};

// Without a host the longitude is 0, so the arch takes heading 0 and no camera turn is undone.
float RainbowCameraLongitude() {
    const CEffectHost* host = GetEffectHost();
    return host ? host->GetCameraLongitude() : 0.0f;
}

void SetRainbowCorner(CParticle& p, int corner, const Vector3d& v) {
    p.m_corners[corner].x = v.x;
    p.m_corners[corner].y = v.y;
    p.m_corners[corner].z = v.z;
}

// The arch's point at factor k of the radius: twice as high as wide, in the plane of the heading.
Vector3d RainbowPoint(int32_t heading, float k, float radius, int32_t theta) {
    // With k 1 and a radius of 50 the arch reaches 50 to the side at theta 0 and 100 vertically at
    // theta 90.
    const float across = k * radius * CosDeg(theta);
    return {CosDeg(heading) * across, 2 * k * radius * SinDeg(theta), SinDeg(heading) * across};
}

}  // namespace

CRainbowEffect::~CRainbowEffect() = default;

void CRainbowEffect::Init() {
    // The heading is the negated longitude brought into 0 to 359: 90 gives 270, -30 gives 30, and
    // 0 gives 360, which the last modulo turns into 0.
    const int32_t start = (360 - TruncClamped(RainbowCameraLongitude(), -360000, 360000) % 360) % 360;
    for (int32_t b = 0; b < kBands; ++b)
        for (int32_t i = 0; i < kSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, b);
            if (!p) continue;
            p->SetTexture("effect\\alpha_center.tga");
            p->m_alpha = 0;
            p->m_scale = 50.0f;
            // A span of 180 makes a step of 180 / 20 = 9 degrees, so index 20 lies exactly half a
            // circle beyond index 0.
            p->m_data[1] = 180;
            p->m_angle = 0;
            p->m_data[0] = float(start);
            p->ResetCorners();
            m_bands.push_back(p);
        }
    m_lifetime = 300;
}

void CRainbowEffect::UpdateParticles() {
    const float longitude = RainbowCameraLongitude();
    for (CParticle* p : m_bands) {
        p->m_pos = m_pos;
        const int32_t a = p->m_age;
        // Alpha gains one at ages 0 to 180, peaking at 181, then loses one a frame through age
        // 360.
        if (a <= 180)
            ++p->m_alpha;
        else if (a <= 360)
            --p->m_alpha;
        p->m_alpha = std::clamp(p->m_alpha, 0, 250);
        p->m_angle += 1;
        // Undoes the camera turn that drawing applies, so the arch keeps its heading.
        p->m_matrix.MakeYRotation(-longitude * kEffectDegToRad);
        const int32_t theta = RingSegmentAngle(*p, false);
        const int32_t heading = TruncClamped(p->m_data[0], -360000, 360000);
        const int32_t band = std::clamp(p->m_step, 0, kBands - 1);
        // A band's inner factor is the outer factor of the next, so bands touch without gaps: band
        // 0 spans 47.5 to 50 across, band 1 spans 45 to 47.5.
        const Vector3d inner = RainbowPoint(heading, 1 - 0.05f * float(band + 1), p->m_scale, theta);
        const Vector3d outer = RainbowPoint(heading, 1 - 0.05f * float(band), p->m_scale, theta);
        // Index 0 takes no corners; joining it would stretch a quad from the end of the previous
        // band to the start of this one.
        if (p->m_index > 0) {
            SetRainbowCorner(*p, 0, inner);
            SetRainbowCorner(*p, 1, outer);
            SetRainbowCorner(*p, 2, m_chain.base);
            SetRainbowCorner(*p, 3, m_chain.far);
        }
        m_chain.base = inner;
        m_chain.far = outer;
        const int16_t* colour = kRainbowColours[band];
        p->SetColor(colour[0], colour[1], colour[2]);
        ++p->m_age;
    }
}

void CRainbowEffect::RenderParticles() {
    for (CParticle* p : m_bands)
        if (p->m_index > 0)
            p->Render(false, float(p->m_index - 1) / 21, float(p->m_index) / 21, 0, 1, 0, true);
}

void CRainbowEffect::FreeParticles() { GiveBackParticles(m_bands); }
