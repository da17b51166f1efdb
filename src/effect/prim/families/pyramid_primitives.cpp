// Pyramid primitives: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepPyramid() { return StandInStep(); }
void CEffectPrim::DrawPyramid(const Matrix&) {}
bool CEffectPrim::StepPulsedPyramid() { return StandInStep(); }

std::span<const PrimRow> PyramidPrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {9, &CEffectPrim::StepPyramid, &CEffectPrim::DrawPyramid},
        {117, &CEffectPrim::StepPulsedPyramid, &CEffectPrim::DrawPyramid},
    };
    return kRows;
}
