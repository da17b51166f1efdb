// Arch tube: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepArchTube() { return StandInStep(); }
void CEffectPrim::DrawArchTube(const Matrix&) {}

std::span<const PrimRow> ArchTubeRows() {
    static constexpr PrimRow kRows[] = {
        {135, &CEffectPrim::StepArchTube, &CEffectPrim::DrawArchTube},
    };
    return kRows;
}
