// Homing ground squares: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepSquareToPoint() { return StandInStep(); }
void CEffectPrim::DrawHomingGroundSquares(const Matrix&) {}
bool CEffectPrim::StepEmitterToPoint() { return StandInStep(); }
void CEffectPrim::DrawEmitterDrops(const Matrix&) {}
bool CEffectPrim::StepSquareHoming() { return StandInStep(); }
bool CEffectPrim::StepSquareStrike() { return StandInStep(); }
bool CEffectPrim::StepSquareToPointDim() { return StandInStep(); }
void CEffectPrim::DrawUprightSquares(const Matrix&) {}

std::span<const PrimRow> HomingGroundSquaresRows() {
    static constexpr PrimRow kRows[] = {
        {119, &CEffectPrim::StepSquareToPoint, &CEffectPrim::DrawHomingGroundSquares},
        {120, &CEffectPrim::StepEmitterToPoint, &CEffectPrim::DrawEmitterDrops},
        {122, &CEffectPrim::StepSquareHoming, &CEffectPrim::DrawHomingGroundSquares},
        {125, &CEffectPrim::StepSquareStrike, &CEffectPrim::DrawHomingGroundSquares},
        {126, &CEffectPrim::StepSquareToPointDim, &CEffectPrim::DrawUprightSquares},
    };
    return kRows;
}
