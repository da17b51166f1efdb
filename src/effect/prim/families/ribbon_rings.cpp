// Ribbon rings: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepGroundRing() { return StandInStep(); }
void CEffectPrim::DrawGroundRing(const Matrix&) {}
bool CEffectPrim::StepConeRing() { return StandInStep(); }
void CEffectPrim::DrawConeRing(const Matrix&) {}
bool CEffectPrim::StepHoopSpin() { return StandInStep(); }
void CEffectPrim::DrawHoops(const Matrix&) {}
bool CEffectPrim::StepHoopTumble() { return StandInStep(); }

std::span<const PrimRow> RibbonRingsRows() {
    static constexpr PrimRow kRows[] = {
        {73, &CEffectPrim::StepGroundRing, &CEffectPrim::DrawGroundRing},
        {74, &CEffectPrim::StepConeRing, &CEffectPrim::DrawConeRing},
        {77, &CEffectPrim::StepHoopSpin, &CEffectPrim::DrawHoops},
        {91, &CEffectPrim::StepHoopTumble, &CEffectPrim::DrawHoops},
    };
    return kRows;
}
