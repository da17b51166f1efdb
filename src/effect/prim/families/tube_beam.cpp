// Tube beam: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepTubeBeam() { return StandInStep(); }
void CEffectPrim::DrawTubeBeam(const Matrix&) {}

std::span<const PrimRow> TubeBeamRows() {
    static constexpr PrimRow kRows[] = {
        {38, &CEffectPrim::StepTubeBeam, &CEffectPrim::DrawTubeBeam},
    };
    return kRows;
}
