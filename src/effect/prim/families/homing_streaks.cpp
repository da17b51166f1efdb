// Homing streaks: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepHomingStreaks() { return StandInStep(); }
void CEffectPrim::DrawHomingStreaks(const Matrix&) {}

std::span<const PrimRow> HomingStreaksRows() {
    static constexpr PrimRow kRows[] = {
        {159, &CEffectPrim::StepHomingStreaks, &CEffectPrim::DrawHomingStreaks},
    };
    return kRows;
}
