// Ray fans: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRayWedges() { return StandInStep(); }
void CEffectPrim::DrawRayWedges(const Matrix&) {}
bool CEffectPrim::StepRayBeams() { return StandInStep(); }
void CEffectPrim::DrawRayBeams(const Matrix&) {}
bool CEffectPrim::StepRayMarch() { return StandInStep(); }
void CEffectPrim::DrawRayMarch(const Matrix&) {}

std::span<const PrimRow> RayFansRows() {
    static constexpr PrimRow kRows[] = {
        {162, &CEffectPrim::StepRayWedges, &CEffectPrim::DrawRayWedges},
        {163, &CEffectPrim::StepRayBeams, &CEffectPrim::DrawRayBeams},
        {164, &CEffectPrim::StepRayMarch, &CEffectPrim::DrawRayMarch},
    };
    return kRows;
}
