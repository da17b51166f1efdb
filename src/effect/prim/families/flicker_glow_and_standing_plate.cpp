// Flicker glow and standing plate: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepFlickerGlow() { return StandInStep(); }
void CEffectPrim::DrawFlickerGlow(const Matrix&) {}
bool CEffectPrim::StepStandingPlate() { return StandInStep(); }
void CEffectPrim::DrawStandingPlate(const Matrix&) {}

std::span<const PrimRow> FlickerGlowAndStandingPlateRows() {
    static constexpr PrimRow kRows[] = {
        {156, &CEffectPrim::StepFlickerGlow, &CEffectPrim::DrawFlickerGlow},
        {160, &CEffectPrim::StepStandingPlate, &CEffectPrim::DrawStandingPlate},
    };
    return kRows;
}
