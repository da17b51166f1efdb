// Billboard sprites with ghost trails: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepBoomerang() { return StandInStep(); }
bool CEffectPrim::StepBobbingPuffs() { return StandInStep(); }
bool CEffectPrim::StepArcFlight() { return StandInStep(); }
bool CEffectPrim::StepFallingImpact() { return StandInStep(); }
bool CEffectPrim::StepSeekerEmitting() { return StandInStep(); }
bool CEffectPrim::StepStraightFlight() { return StandInStep(); }
bool CEffectPrim::StepFallingTrail() { return StandInStep(); }

std::span<const PrimRow> BillboardSpritesWithGhostTrailsRows() {
    static constexpr PrimRow kRows[] = {
        {42, &CEffectPrim::StepBoomerang, &CEffectPrim::DrawBillboardLayers},
        {47, &CEffectPrim::StepBobbingPuffs, &CEffectPrim::DrawBillboardLayers},
        {53, &CEffectPrim::StepArcFlight, &CEffectPrim::DrawBillboardLayers},
        {87, &CEffectPrim::StepFallingImpact, &CEffectPrim::DrawBillboardLayers},
        {97, &CEffectPrim::StepSeekerEmitting, &CEffectPrim::DrawBillboardLayers},
        {116, &CEffectPrim::StepStraightFlight, &CEffectPrim::DrawBillboardLayers},
        {127, &CEffectPrim::StepFallingTrail, &CEffectPrim::DrawBillboardLayers},
    };
    return kRows;
}
