// Billboard sprite layers: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepAmbientMotes() { return StandInStep(); }
void CEffectPrim::DrawBillboardLayers(const Matrix&) {}
bool CEffectPrim::StepBurstToward() { return StandInStep(); }
bool CEffectPrim::StepRisingWisps() { return StandInStep(); }
bool CEffectPrim::StepPulseFade() { return StandInStep(); }
bool CEffectPrim::StepBurstScatter() { return StandInStep(); }
bool CEffectPrim::StepFloatingIcons() { return StandInStep(); }

std::span<const PrimRow> BillboardSpriteLayersRows() {
    static constexpr PrimRow kRows[] = {
        {33, &CEffectPrim::StepAmbientMotes, &CEffectPrim::DrawBillboardLayers},
        {45, &CEffectPrim::StepBurstToward, &CEffectPrim::DrawBillboardLayers},
        {49, &CEffectPrim::StepRisingWisps, &CEffectPrim::DrawBillboardLayers},
        {58, &CEffectPrim::StepPulseFade, &CEffectPrim::DrawBillboardLayers},
        {59, &CEffectPrim::StepBurstScatter, &CEffectPrim::DrawBillboardLayers},
        {123, &CEffectPrim::StepFloatingIcons, &CEffectPrim::DrawBillboardLayers},
    };
    return kRows;
}
