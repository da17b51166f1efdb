// The whirling item: the lead circles 18 degrees a frame, each trail copy 5 degrees behind and fainter.
#include "effect/classes/rotate_item_effect.h"

#include "actor/game_actor.h"
#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"

// Sets up a lead particle, index 0, and copies behind it that are all moved by MoveItem. Every
// MoveItem call past the still frames leaves an angle and an alpha in m_trailAngle and
// m_trailAlpha, and the next copy starts from them. m_particles therefore has to stay in index
// order with the lead first, as Init fills it.
void CRotateItemEffect::Init() {
    for (int a = 0; a < kPictures; ++a) {
        CParticle* p = TakeEffectParticle(*this, a, 0);
        if (!p) continue;
        p->SetTexture("유저인터페이스\\item\\미쿠텐_독.bmp");
        p->m_scale = 2.5f;
        p->SetColor(255, 200, 255);
        p->m_angle = 360.0f;
        p->m_speed = 0.4f;
        p->m_alpha = 255;
        p->m_data[2] = 13.0f;
        p->m_destBlend = 6;
        m_particles.push_back(p);
    }
}

void CRotateItemEffect::UpdateParticles() {
    // In array order: each copy follows the one moved just before it.
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        MoveItem(*p);
        ++p->m_age;
    }
}

void CRotateItemEffect::MoveItem(CParticle& p) {
    if (m_frame < kStillFrames) return;
    if (p.m_index == 0) {
        // The speed of 0.4 times 45 gives the 18 degree step. From the starting 360 the sum is
        // 378, which wraps to 18.
        p.m_angle = float(int32_t(p.m_speed * 45 + p.m_angle) % 360);
        if (CGameActor* owner = CEffectMgr::FindOwner(uint32_t(m_ownerId)))
            owner->m_angle = float(int32_t(p.m_speed * 45 + owner->m_angle) % 360);
    } else {
        // With the lead at 255 the copies come out at 105, 80 and 55.
        m_trailAlpha -= p.m_index == 1 ? 150 : 25;
        p.m_alpha = m_trailAlpha;
        p.m_angle = m_trailAngle;
    }
    const int32_t a = int32_t(p.m_angle);
    p.m_move.Set(CosDeg(a) * p.m_data[2], -8.0f, SinDeg(a) * p.m_data[2]);
    // Adding 360 before the second modulo keeps the angle from going negative: 3 becomes -2, then
    // 358.
    m_trailAngle = float(((a - 5) % 360 + 360) % 360);
    m_trailAlpha = p.m_alpha;
    // The carried angle and alpha are already stored, so a copy that stops here still hands them
    // on.
    if (p.m_alpha < 1) return;
    const CEffectHost* host = GetEffectHost();
    const float latitude = host ? host->GetCameraLatitude() : 0;
    p.m_matrix.MakeScale(p.m_scale, p.m_scale, 1.0f);
    p.m_matrix.AppendXRotation(latitude * kEffectDegToRad);
    p.m_matrix.AppendYRotation(float(int32_t(p.m_angle + 45) % 360) * kEffectDegToRad);
    // The translation comes last so that the orbit offset is neither scaled nor rotated.
    p.m_matrix.AppendTranslation(p.m_move);
}

void CRotateItemEffect::RenderParticles() {
    for (CParticle* p : m_particles) p->Render(false, 0, 1, 0, 1, 0, true);
}

void CRotateItemEffect::FreeParticles() { GiveBackParticles(m_particles); }
