// Ring stacks: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRingStack() { return StandInStep(); }
void CEffectPrim::DrawRingStack(const Matrix&) {}
bool CEffectPrim::StepRingStackSoft() { return StandInStep(); }

std::span<const PrimRow> RingStacksRows() {
    static constexpr PrimRow kRows[] = {
        {68, &CEffectPrim::StepRingStack, &CEffectPrim::DrawRingStack},
        {147, &CEffectPrim::StepRingStackSoft, &CEffectPrim::DrawRingStack},
    };
    return kRows;
}
