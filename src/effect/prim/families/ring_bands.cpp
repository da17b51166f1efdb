// Ring bands: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepCrescent() { return StandInStep(); }
void CEffectPrim::DrawCrescent(const Matrix&) {}
bool CEffectPrim::StepFunnel() { return StandInStep(); }
void CEffectPrim::DrawFunnel(const Matrix&) {}

std::span<const PrimRow> RingBandsRows() {
    static constexpr PrimRow kRows[] = {
        {121, &CEffectPrim::StepCrescent, &CEffectPrim::DrawCrescent},
        {129, &CEffectPrim::StepFunnel, &CEffectPrim::DrawFunnel},
    };
    return kRows;
}
