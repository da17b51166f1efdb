// Ice blades and twin blades: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepIceBlades() { return StandInStep(); }
void CEffectPrim::DrawIceBlades(const Matrix&) {}
bool CEffectPrim::StepTwinBlades() { return StandInStep(); }
void CEffectPrim::DrawTwinBlades(const Matrix&) {}

std::span<const PrimRow> IceBladesAndTwinBladesRows() {
    static constexpr PrimRow kRows[] = {
        {141, &CEffectPrim::StepIceBlades, &CEffectPrim::DrawIceBlades},
        {154, &CEffectPrim::StepTwinBlades, &CEffectPrim::DrawTwinBlades},
    };
    return kRows;
}
