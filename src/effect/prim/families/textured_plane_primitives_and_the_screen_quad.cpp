// Textured plane primitives and the screen quad: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepPlane() { return StandInStep(); }
void CEffectPrim::DrawPlane(const Matrix&) {}
void CEffectPrim::DrawCrossedPlanes(const Matrix&) {}
bool CEffectPrim::StepFixedPlane() { return StandInStep(); }
void CEffectPrim::DrawScreenQuad(const Matrix&) {}

std::span<const PrimRow> TexturedPlanePrimitivesAndTheScreenQuadRows() {
    static constexpr PrimRow kRows[] = {
        {15, &CEffectPrim::StepPlane, &CEffectPrim::DrawPlane},
        {16, &CEffectPrim::StepPlane, &CEffectPrim::DrawCrossedPlanes},
        {22, &CEffectPrim::StepFixedPlane, &CEffectPrim::DrawScreenQuad},
    };
    return kRows;
}
