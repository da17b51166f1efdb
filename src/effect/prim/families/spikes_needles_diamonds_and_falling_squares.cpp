// Spikes, needles, diamonds and falling squares: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRadialSpikes() { return StandInStep(); }
void CEffectPrim::DrawRadialSpikes(const Matrix&) {}
bool CEffectPrim::StepFallingSquares() { return StandInStep(); }
void CEffectPrim::DrawFallingSquares(const Matrix&) {}
bool CEffectPrim::StepNeedles() { return StandInStep(); }
void CEffectPrim::DrawNeedles(const Matrix&) {}
bool CEffectPrim::StepUprightDiamond() { return StandInStep(); }
void CEffectPrim::DrawUprightDiamond(const Matrix&) {}

std::span<const PrimRow> SpikesNeedlesDiamondsAndFallingSquaresRows() {
    static constexpr PrimRow kRows[] = {
        {75, &CEffectPrim::StepRadialSpikes, &CEffectPrim::DrawRadialSpikes},
        {78, &CEffectPrim::StepFallingSquares, &CEffectPrim::DrawFallingSquares},
        {81, &CEffectPrim::StepNeedles, &CEffectPrim::DrawNeedles},
        {98, &CEffectPrim::StepUprightDiamond, &CEffectPrim::DrawUprightDiamond},
    };
    return kRows;
}
