// Fog puffs: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepFogPuffs() { return StandInStep(); }
void CEffectPrim::DrawFogPuffs(const Matrix&) {}

std::span<const PrimRow> FogPuffsRows() {
    static constexpr PrimRow kRows[] = {
        {130, &CEffectPrim::StepFogPuffs, &CEffectPrim::DrawFogPuffs},
    };
    return kRows;
}
