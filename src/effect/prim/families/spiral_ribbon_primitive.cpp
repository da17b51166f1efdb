// Spiral ribbon primitive: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRibbon() { return StandInStep(); }
void CEffectPrim::DrawRibbon(const Matrix&) {}

std::span<const PrimRow> SpiralRibbonPrimitiveRows() {
    static constexpr PrimRow kRows[] = {
        {10, &CEffectPrim::StepRibbon, &CEffectPrim::DrawRibbon},
        {11, &CEffectPrim::StepRibbon, &CEffectPrim::DrawRibbon},
    };
    return kRows;
}
