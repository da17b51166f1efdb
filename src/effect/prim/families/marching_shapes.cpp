// Marching shapes: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepShapeRow() { return StandInStep(); }
void CEffectPrim::DrawShapeRow(const Matrix&) {}
bool CEffectPrim::StepShapeShot() { return StandInStep(); }
void CEffectPrim::DrawShapeShot(const Matrix&) {}

std::span<const PrimRow> MarchingShapesRows() {
    static constexpr PrimRow kRows[] = {
        {133, &CEffectPrim::StepShapeRow, &CEffectPrim::DrawShapeRow},
        {134, &CEffectPrim::StepShapeShot, &CEffectPrim::DrawShapeShot},
    };
    return kRows;
}
