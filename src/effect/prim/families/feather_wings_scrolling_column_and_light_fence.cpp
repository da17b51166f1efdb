// Feather wings, scrolling column and light fence: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepFeatherWings() { return StandInStep(); }
void CEffectPrim::DrawFeatherWings(const Matrix&) {}
bool CEffectPrim::StepScrollingColumn() { return StandInStep(); }
void CEffectPrim::DrawScrollingColumn(const Matrix&) {}
bool CEffectPrim::StepLightFence() { return StandInStep(); }
void CEffectPrim::DrawLightFence(const Matrix&) {}

std::span<const PrimRow> FeatherWingsScrollingColumnAndLightFenceRows() {
    static constexpr PrimRow kRows[] = {
        {76, &CEffectPrim::StepFeatherWings, &CEffectPrim::DrawFeatherWings},
        {79, &CEffectPrim::StepScrollingColumn, &CEffectPrim::DrawScrollingColumn},
        {90, &CEffectPrim::StepLightFence, &CEffectPrim::DrawLightFence},
    };
    return kRows;
}
