// Opening arc bands: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepArcBands() { return StandInStep(); }
void CEffectPrim::DrawArcBands(const Matrix&) {}

std::span<const PrimRow> OpeningArcBandsRows() {
    static constexpr PrimRow kRows[] = {
        {62, &CEffectPrim::StepArcBands, &CEffectPrim::DrawArcBands},
    };
    return kRows;
}
