// Arc, bounce and wave trails: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepBounceTrail() { return StandInStep(); }
void CEffectPrim::DrawBounceTrail(const Matrix&) {}
bool CEffectPrim::StepArchTrail() { return StandInStep(); }
void CEffectPrim::DrawArchTrail(const Matrix&) {}
bool CEffectPrim::StepLightningArch() { return StandInStep(); }
void CEffectPrim::DrawLightningArch(const Matrix&) {}
bool CEffectPrim::StepWaveTrail() { return StandInStep(); }
void CEffectPrim::DrawWaveTrail(const Matrix&) {}

std::span<const PrimRow> ArcBounceAndWaveTrailsRows() {
    static constexpr PrimRow kRows[] = {
        {70, &CEffectPrim::StepBounceTrail, &CEffectPrim::DrawBounceTrail},
        {100, &CEffectPrim::StepArchTrail, &CEffectPrim::DrawArchTrail},
        {101, &CEffectPrim::StepLightningArch, &CEffectPrim::DrawLightningArch},
        {102, &CEffectPrim::StepWaveTrail, &CEffectPrim::DrawWaveTrail},
    };
    return kRows;
}
