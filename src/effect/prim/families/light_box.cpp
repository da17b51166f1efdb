// Light box: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepLightBox() { return StandInStep(); }
void CEffectPrim::DrawLightBox(const Matrix&) {}

std::span<const PrimRow> LightBoxRows() {
    static constexpr PrimRow kRows[] = {
        {37, &CEffectPrim::StepLightBox, &CEffectPrim::DrawLightBox},
    };
    return kRows;
}
