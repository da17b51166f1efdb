// Orbiting orb: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepOrb() { return StandInStep(); }
void CEffectPrim::DrawOrb(const Matrix&) {}

std::span<const PrimRow> OrbitingOrbRows() {
    static constexpr PrimRow kRows[] = {
        {32, &CEffectPrim::StepOrb, &CEffectPrim::DrawOrb},
    };
    return kRows;
}
