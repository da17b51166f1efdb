// Tiled dome shield: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepDomeShield() { return StandInStep(); }
void CEffectPrim::DrawDomeShield(const Matrix&) {}

std::span<const PrimRow> TiledDomeShieldRows() {
    static constexpr PrimRow kRows[] = {
        {61, &CEffectPrim::StepDomeShield, &CEffectPrim::DrawDomeShield},
    };
    return kRows;
}
