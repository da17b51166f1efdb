// Short and twisted ring walls: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepTwistRing() { return StandInStep(); }
void CEffectPrim::DrawTwistRing(const Matrix&) {}
bool CEffectPrim::StepRingBloomSmall() { return StandInStep(); }
void CEffectPrim::DrawShortRingWall(const Matrix&) {}
bool CEffectPrim::StepRingBloomFrom() { return StandInStep(); }

std::span<const PrimRow> ShortAndTwistedRingWallsRows() {
    static constexpr PrimRow kRows[] = {
        {34, &CEffectPrim::StepTwistRing, &CEffectPrim::DrawTwistRing},
        {36, &CEffectPrim::StepRingBloomSmall, &CEffectPrim::DrawShortRingWall},
        {110, &CEffectPrim::StepRingWave, &CEffectPrim::DrawShortRingWall},
        {169, &CEffectPrim::StepRingBloomFrom, &CEffectPrim::DrawShortRingWall},
    };
    return kRows;
}
