// Side shells: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepSideShell() { return StandInStep(); }
void CEffectPrim::DrawHalfSphere(const Matrix&) {}
bool CEffectPrim::StepSideHalo() { return StandInStep(); }
void CEffectPrim::DrawHaloBand(const Matrix&) {}
bool CEffectPrim::StepSidePulse() { return StandInStep(); }
void CEffectPrim::DrawPulseBand(const Matrix&) {}

std::span<const PrimRow> SideShellsRows() {
    static constexpr PrimRow kRows[] = {
        {104, &CEffectPrim::StepSideShell, &CEffectPrim::DrawHalfSphere},
        {105, &CEffectPrim::StepSideHalo, &CEffectPrim::DrawHaloBand},
        {106, &CEffectPrim::StepSidePulse, &CEffectPrim::DrawPulseBand},
    };
    return kRows;
}
