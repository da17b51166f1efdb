// Curved arms and scrolling bands: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepCurvedArms() { return StandInStep(); }
void CEffectPrim::DrawCurvedArms(const Matrix&) {}
bool CEffectPrim::StepScrollBands() { return StandInStep(); }
void CEffectPrim::DrawScrollBands(const Matrix&) {}

std::span<const PrimRow> CurvedArmsAndScrollingBandsRows() {
    static constexpr PrimRow kRows[] = {
        {165, &CEffectPrim::StepCurvedArms, &CEffectPrim::DrawCurvedArms},
        {166, &CEffectPrim::StepScrollBands, &CEffectPrim::DrawScrollBands},
    };
    return kRows;
}
