// Drifting squares: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepDriftSquares() { return StandInStep(); }
void CEffectPrim::DrawDriftSquares(const Matrix&) {}
bool CEffectPrim::StepRisingSquares() { return StandInStep(); }

std::span<const PrimRow> DriftingSquaresRows() {
    static constexpr PrimRow kRows[] = {
        {29, &CEffectPrim::StepDriftSquares, &CEffectPrim::DrawDriftSquares},
        {80, &CEffectPrim::StepRisingSquares, &CEffectPrim::DrawDriftSquares},
    };
    return kRows;
}
