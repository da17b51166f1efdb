// Glow orbs: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepGlowOrb() { return StandInStep(); }
void CEffectPrim::DrawGlowOrb(const Matrix&) {}
bool CEffectPrim::StepGlowOrbBursts() { return StandInStep(); }
void CEffectPrim::DrawGlowOrbBursts(const Matrix&) {}

std::span<const PrimRow> GlowOrbsRows() {
    static constexpr PrimRow kRows[] = {
        {138, &CEffectPrim::StepGlowOrb, &CEffectPrim::DrawGlowOrb},
        {145, &CEffectPrim::StepGlowOrbBursts, &CEffectPrim::DrawGlowOrbBursts},
    };
    return kRows;
}
