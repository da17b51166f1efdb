// Prism walls and tubes: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepBreathingBox() { return StandInStep(); }
void CEffectPrim::DrawBreathingBox(const Matrix&) {}
bool CEffectPrim::StepPentaBand() { return StandInStep(); }
void CEffectPrim::DrawPentaBand(const Matrix&) {}
bool CEffectPrim::StepBeamTube() { return StandInStep(); }
void CEffectPrim::DrawBeamTube(const Matrix&) {}

std::span<const PrimRow> PrismWallsAndTubesRows() {
    static constexpr PrimRow kRows[] = {
        {64, &CEffectPrim::StepBreathingBox, &CEffectPrim::DrawBreathingBox},
        {66, &CEffectPrim::StepPentaBand, &CEffectPrim::DrawPentaBand},
        {69, &CEffectPrim::StepBeamTube, &CEffectPrim::DrawBeamTube},
    };
    return kRows;
}
