// Textured ring walls: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRisingRings() { return StandInStep(); }
void CEffectPrim::DrawRisingRings(const Matrix&) {}
bool CEffectPrim::StepBubbleRings() { return StandInStep(); }
void CEffectPrim::DrawBubbleRings(const Matrix&) {}
bool CEffectPrim::StepHillRings() { return StandInStep(); }
void CEffectPrim::DrawHillRings(const Matrix&) {}
bool CEffectPrim::StepWaveRings() { return StandInStep(); }
void CEffectPrim::DrawWaveRings(const Matrix&) {}

std::span<const PrimRow> TexturedRingWallsRows() {
    static constexpr PrimRow kRows[] = {
        {137, &CEffectPrim::StepRisingRings, &CEffectPrim::DrawRisingRings},
        {144, &CEffectPrim::StepBubbleRings, &CEffectPrim::DrawBubbleRings},
        {146, &CEffectPrim::StepHillRings, &CEffectPrim::DrawHillRings},
        {149, &CEffectPrim::StepWaveRings, &CEffectPrim::DrawWaveRings},
    };
    return kRows;
}
