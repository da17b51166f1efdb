// Glow quads: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepGlowPulse() { return StandInStep(); }
void CEffectPrim::DrawGlowQuads(const Matrix&) {}
bool CEffectPrim::StepGlowFlash() { return StandInStep(); }
bool CEffectPrim::StepGlowFlipbook() { return StandInStep(); }
bool CEffectPrim::StepGlowBursts() { return StandInStep(); }

std::span<const PrimRow> GlowQuadsRows() {
    static constexpr PrimRow kRows[] = {
        {82, &CEffectPrim::StepGlowPulse, &CEffectPrim::DrawGlowQuads},
        {95, &CEffectPrim::StepGlowFlash, &CEffectPrim::DrawGlowQuads},
        {128, &CEffectPrim::StepGlowFlipbook, &CEffectPrim::DrawGlowQuads},
        {140, &CEffectPrim::StepGlowBursts, &CEffectPrim::DrawGlowQuads},
    };
    return kRows;
}
