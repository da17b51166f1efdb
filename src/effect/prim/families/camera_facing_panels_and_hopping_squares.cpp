// Camera-facing panels and hopping squares: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepFramedPanel() { return StandInStep(); }
void CEffectPrim::DrawFramedPanel(const Matrix&) {}
bool CEffectPrim::StepGridPanel() { return StandInStep(); }
void CEffectPrim::DrawGridPanel(const Matrix&) {}
bool CEffectPrim::StepHopSquare() { return StandInStep(); }
void CEffectPrim::DrawHopSquare(const Matrix&) {}
bool CEffectPrim::StepRisingSquare() { return StandInStep(); }
void CEffectPrim::DrawRisingSquare(const Matrix&) {}

std::span<const PrimRow> CameraFacingPanelsAndHoppingSquaresRows() {
    static constexpr PrimRow kRows[] = {
        {71, &CEffectPrim::StepFramedPanel, &CEffectPrim::DrawFramedPanel},
        {72, &CEffectPrim::StepGridPanel, &CEffectPrim::DrawGridPanel},
        {94, &CEffectPrim::StepHopSquare, &CEffectPrim::DrawHopSquare},
        {96, &CEffectPrim::StepRisingSquare, &CEffectPrim::DrawRisingSquare},
    };
    return kRows;
}
