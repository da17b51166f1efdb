// Ground-square primitives: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepTurningSquares() { return StandInStep(); }
void CEffectPrim::DrawGroundSquares(const Matrix&) {}
bool CEffectPrim::StepPulsingSquares() { return StandInStep(); }
bool CEffectPrim::StepSpinningSquares() { return StandInStep(); }
bool CEffectPrim::StepFadingSquare() { return StandInStep(); }
bool CEffectPrim::StepExpandingSquares() { return StandInStep(); }
bool CEffectPrim::StepPulseFadeSquares() { return StandInStep(); }

std::span<const PrimRow> GroundSquarePrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {26, &CEffectPrim::StepTurningSquares, &CEffectPrim::DrawGroundSquares},
        {28, &CEffectPrim::StepPulsingSquares, &CEffectPrim::DrawGroundSquares},
        {39, &CEffectPrim::StepSpinningSquares, &CEffectPrim::DrawGroundSquares},
        {67, &CEffectPrim::StepFadingSquare, &CEffectPrim::DrawGroundSquares},
        {88, &CEffectPrim::StepExpandingSquares, &CEffectPrim::DrawGroundSquares},
        {161, &CEffectPrim::StepPulseFadeSquares, &CEffectPrim::DrawGroundSquares},
    };
    return kRows;
}
