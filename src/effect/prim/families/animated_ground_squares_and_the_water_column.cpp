// Animated ground squares and the water column: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepWaterColumn() { return StandInStep(); }
void CEffectPrim::DrawWaterColumn(const Matrix&) {}
bool CEffectPrim::StepSpinningGroundSquare() { return StandInStep(); }
void CEffectPrim::DrawSpinningGroundSquare(const Matrix&) {}
bool CEffectPrim::StepCrossfadeGroundSquare() { return StandInStep(); }
void CEffectPrim::DrawCrossfadeGroundSquare(const Matrix&) {}

std::span<const PrimRow> AnimatedGroundSquaresAndTheWaterColumnRows() {
    static constexpr PrimRow kRows[] = {
        {142, &CEffectPrim::StepWaterColumn, &CEffectPrim::DrawWaterColumn},
        {143, &CEffectPrim::StepSpinningGroundSquare, &CEffectPrim::DrawSpinningGroundSquare},
        {148, &CEffectPrim::StepCrossfadeGroundSquare, &CEffectPrim::DrawCrossfadeGroundSquare},
    };
    return kRows;
}
