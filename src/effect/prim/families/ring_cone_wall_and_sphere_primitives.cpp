// Ring, cone-wall and sphere primitives: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRing() { return StandInStep(); }
void CEffectPrim::DrawRing(const Matrix&) {}
bool CEffectPrim::StepConeWall() { return StandInStep(); }
void CEffectPrim::DrawConeWall(const Matrix&) {}
bool CEffectPrim::StepSphere() { return StandInStep(); }
void CEffectPrim::DrawSphere(const Matrix&) {}

std::span<const PrimRow> RingConeWallAndSpherePrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {12, &CEffectPrim::StepRing, &CEffectPrim::DrawRing},
        {13, &CEffectPrim::StepConeWall, &CEffectPrim::DrawConeWall},
        {14, &CEffectPrim::StepSphere, &CEffectPrim::DrawSphere},
    };
    return kRows;
}
