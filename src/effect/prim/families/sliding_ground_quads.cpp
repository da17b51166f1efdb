// Sliding ground quads: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepGroundQuadAim() { return StandInStep(); }
void CEffectPrim::DrawGroundQuads(const Matrix&) {}
bool CEffectPrim::StepGroundQuadSlide() { return StandInStep(); }

std::span<const PrimRow> SlidingGroundQuadsRows() {
    static constexpr PrimRow kRows[] = {
        {86, &CEffectPrim::StepGroundQuadAim, &CEffectPrim::DrawGroundQuads},
        {92, &CEffectPrim::StepGroundQuadSlide, &CEffectPrim::DrawGroundQuads},
    };
    return kRows;
}
