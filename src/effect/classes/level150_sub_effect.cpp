// CLevel150SubEffect: the planes' staggered start, growth, fade and restart at a new angle.
#include "effect/classes/level150_sub_effect.h"

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"

namespace {

// The fixed channel of each row; the other two are 255 for blue, the third 255 for yellow.
constexpr int32_t kPlaneTint[CLevel150SubEffect::kPlaneRows] = {105, 5, 55, 155};

// The edge length lives in data word 2 and is halved when the matrix is scaled. The lift in word 3
// is subtracted from y, so a positive lift raises the plane.
float& PlaneSize(CParticle& p) { return p.m_data[2]; }
float& PlaneLift(CParticle& p) { return p.m_data[3]; }

}  // namespace

CLevel150SubEffect::~CLevel150SubEffect() = default;

// A particle that can't be taken is skipped, so m_planes may hold fewer than eight planes.
void CLevel150SubEffect::Init() {
    const bool yellow = m_kind == kYellowKind;
    for (int32_t row = 0; row < kPlaneRows; ++row)
        for (int32_t i = 0; i < 2; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, row);
            if (!p) continue;
            p->SetTexture("effect\\emp shock.tga");
            p->m_angle = float(EffectRand() % 360);
            p->m_alpha = 200;
            PlaneSize(*p) = 10.0f;
            PlaneLift(*p) = 10.0f;
            // A plane moves only once its age is above 0, so the rows start 20 updates apart: row
            // 0 on the second update, row 3, from -60, on the 62nd.
            p->m_age = -20 * row;
            const int32_t tint = kPlaneTint[row];
            // Row 1 comes out as (5, 5, 255) in blue and (255, 255, 5) in yellow.
            p->SetColor(yellow ? 255 : tint, yellow ? 255 : tint, yellow ? tint : 255);
            m_planes.push_back(p);
        }
}

void CLevel150SubEffect::UpdateParticles() {
    const CEffectHost* host = GetEffectHost();
    const int32_t longitude = host ? TruncClamped(host->GetCameraLongitude(), -360000, 360000) : 0;
    for (CParticle* p : m_planes) {
        p->m_pos = m_pos;
        if (p->m_age > 0) {
            float size = PlaneSize(*p) * 1.02f;
            // Alpha drops only once the size has passed 20, because the left test guards the
            // subtraction. From 10, growing 2% a step, that is step 36; 67 drops of 3 then use up
            // the 200, so the plane restarts on step 102, having reached about 74.
            if (size > 20 && (p->m_alpha -= 3) <= 0) {
                p->m_alpha = 200;
                size = 10;
                p->m_angle = float(EffectRand() % 360);
            }
            PlaneSize(*p) = size;
            // Taking the camera's longitude off keeps the plane at its own random heading while
            // the view turns.
            const int32_t turn = TruncClamped(p->m_angle, -360000, 360000) - longitude;
            p->m_matrix.MakeScale(size * 0.5f, size * 0.5f, 1);
            p->m_matrix.AppendYRotation(float(turn) * kEffectDegToRad);
            p->m_matrix.AppendTranslation({0, -PlaneLift(*p), 0});
        }
        // Age advances outside the test above, or the waiting rows would never reach their start.
        ++p->m_age;
    }
}

void CLevel150SubEffect::RenderParticles() {
    for (CParticle* p : m_planes) p->Render(false, 0, 1, 0, 1, 0, true);
}

void CLevel150SubEffect::FreeParticles() { GiveBackParticles(m_planes); }

void CLevel150SubEffect::SetColor(int red, int green, int blue) {
    SetParticlesColor(m_planes, red, green, blue);
}

void CLevel150SubEffect::SetDestBlend(int value) { SetParticlesDestBlend(m_planes, value); }
