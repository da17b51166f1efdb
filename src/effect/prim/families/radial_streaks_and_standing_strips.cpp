// Radial streaks and standing strips: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRadialStreaks() { return StandInStep(); }
void CEffectPrim::DrawRadialStreaks(const Matrix&) {}
bool CEffectPrim::StepWallStrips() { return StandInStep(); }
void CEffectPrim::DrawWallStrips(const Matrix&) {}

std::span<const PrimRow> RadialStreaksAndStandingStripsRows() {
    static constexpr PrimRow kRows[] = {
        {44, &CEffectPrim::StepRadialStreaks, &CEffectPrim::DrawRadialStreaks},
        {48, &CEffectPrim::StepWallStrips, &CEffectPrim::DrawWallStrips},
    };
    return kRows;
}
