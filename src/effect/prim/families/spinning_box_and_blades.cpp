// Spinning box and blades: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepSpinBox() { return StandInStep(); }
void CEffectPrim::DrawSpinBox(const Matrix&) {}
bool CEffectPrim::StepBlades() { return StandInStep(); }
void CEffectPrim::DrawBlades(const Matrix&) {}

std::span<const PrimRow> SpinningBoxAndBladesRows() {
    static constexpr PrimRow kRows[] = {
        {114, &CEffectPrim::StepSpinBox, &CEffectPrim::DrawSpinBox},
        {132, &CEffectPrim::StepBlades, &CEffectPrim::DrawBlades},
    };
    return kRows;
}
