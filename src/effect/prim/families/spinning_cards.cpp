// Spinning cards: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepSpinCard() { return StandInStep(); }
void CEffectPrim::DrawSpinCard(const Matrix&) {}

std::span<const PrimRow> SpinningCardsRows() {
    static constexpr PrimRow kRows[] = {
        {43, &CEffectPrim::StepSpinCard, &CEffectPrim::DrawSpinCard},
    };
    return kRows;
}
