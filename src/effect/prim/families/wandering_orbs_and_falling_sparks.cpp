// Wandering orbs and falling sparks: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepWanderOrbs() { return StandInStep(); }
void CEffectPrim::DrawWanderOrbs(const Matrix&) {}
bool CEffectPrim::StepFallingSparks() { return StandInStep(); }
void CEffectPrim::DrawFallingSparks(const Matrix&) {}
bool CEffectPrim::StepWanderOrbsWide() { return StandInStep(); }

std::span<const PrimRow> WanderingOrbsAndFallingSparksRows() {
    static constexpr PrimRow kRows[] = {
        {155, &CEffectPrim::StepWanderOrbs, &CEffectPrim::DrawWanderOrbs},
        {157, &CEffectPrim::StepFallingSparks, &CEffectPrim::DrawFallingSparks},
        {170, &CEffectPrim::StepWanderOrbsWide, &CEffectPrim::DrawWanderOrbs},
    };
    return kRows;
}
