// CEmberBurst: the rings' and the sphere's growth under one shared alpha, and their quads.
#include "effect/classes/ember_burst_effect.h"

#include <algorithm>
#include <cmath>

#include "effect/classes/alpha_envelope.h"
#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/matrix.h"
#include "math/trig_tables.h"

namespace {

// Grows two rings and a sphere whose particles share a single alpha. UpdateParticles copies
// m_alpha into each particle before stepping it, so a frame shows the value of the step before.
// For rings m_data[4] is the outer radius and m_scale the width; for the sphere m_scale is the
// radius and m_data[4] the turn in degrees. RenderParticles rebuilds the corners from these values
// each time.
constexpr int32_t kEmberFlatBlended = 513, kEmberBlended = 1;
constexpr float kEmberQuarterTurn = 1.570796f;
// The lower edges of five bands, each 36 degrees high, which together reach from -90 to 90.
constexpr int32_t kEmberLatitudes[] = {-90, -54, -18, 18, 54};

// The point (0, 0, radius) turned about X by the latitude, then about Y by the longitude.
Vector3d SpherePoint(float radius, int32_t latitude, int32_t longitude) {
    // Latitude must be applied before longitude: the turn about Y then keeps the point at its
    // height.
    Matrix turn;
    turn.MakeXRotation(float(latitude) * kEffectDegToRad);
    turn.AppendYRotation(float(longitude % 360) * kEffectDegToRad);
    Vector3d out;
    out.Transform({0, 0, radius}, turn);
    return out;
}

}  // namespace

CEmberBurst::~CEmberBurst() = default;

void CEmberBurst::MakeRing() {
    for (int32_t i = 0; i < kRingSegments; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0, kEmberFlatBlended);
        if (!p) continue;
        p->m_angle = float(36 * i);
        p->m_scale = 0;
        p->m_speed = 1.75f;
        // Slows the growth to half over the lifetime: 1.75 falls by about 0.029 an update and is
        // 0.875 after 30.
        p->m_data[2] = 1.75f / float(m_lifetime) * -0.5f;
        p->m_data[3] = 12.0f;
        p->m_data[4] = 0;
        p->SetTexture("effect\\ring_yellow.tga");
        m_rings.push_back(p);
    }
}

void CEmberBurst::Init() {
    // Both calls use the same start values, so the two rings grow alike and lie on each other.
    MakeRing();
    MakeRing();
    for (int32_t latitude : kEmberLatitudes)
        for (int32_t longitude = 0; longitude < 360; longitude += 36) {
            // The index holds the longitude and the step holds the latitude, both in degrees, for
            // RenderParticles to read back.
            CParticle* p = TakeEffectParticle(*this, longitude, latitude, kEmberBlended);
            if (!p) continue;
            p->m_scale = 0;
            p->m_speed = 1.15f;
            p->m_data[2] = 1.15f / float(m_lifetime) * -0.5f;
            p->m_data[3] = 3.0f;
            p->m_data[4] = 0;
            p->SetTexture("effect\\대폭발.tga");
            m_sphere.push_back(p);
        }
}

void CEmberBurst::UpdateParticles() {
    for (CParticle* p : m_rings) {
        const float v = std::max(p->m_data[2] + p->m_speed, 0.0f);
        p->m_speed = v;
        // The width stops at 12 while the outer radius goes on. Until then the two are equal and
        // the ring is a full disc; at an outer radius of 20 the hole is 8 wide from the centre.
        p->m_scale = std::min(p->m_scale + v, p->m_data[3]);
        p->m_data[4] += v;
        p->m_alpha = m_alpha;
        // The corners are built in the XY plane; the quarter turn lays them flat on the ground.
        p->m_matrix.MakeXRotation(kEmberQuarterTurn);
        ++p->m_age;
    }
    for (CParticle* p : m_sphere) {
        p->m_speed += p->m_data[2];
        p->m_scale += p->m_speed;
        p->m_data[4] += p->m_data[3];
        p->m_alpha = m_alpha;
        ++p->m_age;
    }
    // Stepped once per update, not per particle. Truncation makes the rise 16 a step, and an alpha
    // of 240 at frame 15 gives -(240 / 15) = -16, reaching 0 after 15 steps.
    m_alpha = StepWholeAlpha(*this, m_fadeFrame, 255, m_alphaStep, m_alpha);
}

void CEmberBurst::RenderParticles() {
    for (CParticle* p : m_rings) {
        const int32_t a = TruncClamped(p->m_angle, 0, 359);
        const float outer = p->m_data[4], inner = outer - p->m_scale;
        SetParticleCorner(*p, 0, {CosDeg(a) * inner, SinDeg(a) * inner, 0});
        SetParticleCorner(*p, 1, {CosDeg(a + 36) * inner, SinDeg(a + 36) * inner, 0});
        SetParticleCorner(*p, 2, {CosDeg(a) * outer, SinDeg(a) * outer, 0});
        SetParticleCorner(*p, 3, {CosDeg(a + 36) * outer, SinDeg(a + 36) * outer, 0});
        const float u = float(p->m_index % 4) * 0.25f;
        p->Render(false, 1, 0, u, u + 0.25f, 0, true);
    }
    for (CParticle* p : m_sphere) {
        const int32_t t = p->m_step, g = p->m_index + TruncClamped(p->m_data[4], 0, 3600000);
        SetParticleCorner(*p, 0, SpherePoint(p->m_scale, t, g));
        SetParticleCorner(*p, 1, SpherePoint(p->m_scale, t, g + 36));
        SetParticleCorner(*p, 2, SpherePoint(p->m_scale, t + 36, g));
        SetParticleCorner(*p, 3, SpherePoint(p->m_scale, t + 36, g + 36));
        // The texture is divided into 5 bands by 10 columns. The column comes from the index
        // without the turn, so the picture rotates with the sphere.
        const float v = float((t + 90) / 36) * 0.2f, u = float(p->m_index / 36) * 0.1f;
        p->Render(false, v, v + 0.2f, u, u + 0.1f, 0, true);
    }
}

void CEmberBurst::FreeParticles() {
    GiveBackParticles(m_rings);
    GiveBackParticles(m_sphere);
}
