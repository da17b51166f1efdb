// Target decal: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepTargetDecal() { return StandInStep(); }
void CEffectPrim::DrawTargetDecal(const Matrix&) {}

std::span<const PrimRow> TargetDecalRows() {
    static constexpr PrimRow kRows[] = {
        {112, &CEffectPrim::StepTargetDecal, &CEffectPrim::DrawTargetDecal},
    };
    return kRows;
}
