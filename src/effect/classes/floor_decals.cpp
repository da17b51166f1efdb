// The floor decals' turn and their script setup.
#include "effect/classes/floor_decals.h"

#include "effect/framework/effect.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"

namespace {

// Turns flat decals in place and resets them from script words. TurnFloorDecal rebuilds the matrix
// from the particle's own scale and angle, so the values SetupDecalsFromScript writes show after
// the next turn.
constexpr float kDecalQuarterTurn = 1.570796f;

}  // namespace

void TurnFloorDecal(CParticle& p, float turn) {
    int32_t angle = TruncClamped(turn + p.m_angle, -3600000, 3600000);
    // 357 turned by 5 gives 362, then 2. One correction is enough for turns within a full circle.
    if (angle > 359) angle -= 360;
    if (angle < 0) angle += 360;
    p.m_angle = float(angle);
    p.m_matrix.MakeScale(p.m_scale, p.m_scale, 1);
    p.m_matrix.AppendZRotation(p.m_angle * kEffectDegToRad);
    p.m_matrix.AppendXRotation(kDecalQuarterTurn);
}

void SetupDecalsFromScript(const CEffect& effect, const std::vector<CParticle*>& decals) {
    for (CParticle* p : decals) {
        p->m_renderFlags = 5;
        p->m_pos = effect.m_pos;
        p->m_scale = effect.GetScriptFloat(16);
        p->m_angle = float(effect.GetScriptInt(17));
        p->m_alpha = effect.GetScriptInt(19);
        p->m_srcBlend = 5;
        p->m_destBlend = 7;
        p->ResetCorners();
        p->m_age = 0;
    }
}
