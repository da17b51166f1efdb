// Firework flares: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepFireworks() { return StandInStep(); }
void CEffectPrim::DrawFireworks(const Matrix&) {}

std::span<const PrimRow> FireworkFlaresRows() {
    static constexpr PrimRow kRows[] = {
        {52, &CEffectPrim::StepFireworks, &CEffectPrim::DrawFireworks},
    };
    return kRows;
}
