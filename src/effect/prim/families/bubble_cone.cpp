// Bubble cone: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepBubbleCone() { return StandInStep(); }
void CEffectPrim::DrawBubbleCone(const Matrix&) {}

std::span<const PrimRow> BubbleConeRows() {
    static constexpr PrimRow kRows[] = {
        {158, &CEffectPrim::StepBubbleCone, &CEffectPrim::DrawBubbleCone},
    };
    return kRows;
}
