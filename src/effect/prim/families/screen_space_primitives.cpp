// Screen-space primitives: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepScreenSprite() { return StandInStep(); }
void CEffectPrim::DrawScreenSprite(const Matrix&) {}
bool CEffectPrim::StepScreenOrbit() { return StandInStep(); }
void CEffectPrim::DrawScreenBlade(const Matrix&) {}
bool CEffectPrim::StepScreenWedge() { return StandInStep(); }
void CEffectPrim::DrawScreenWedge(const Matrix&) {}
bool CEffectPrim::StepScreenRing() { return StandInStep(); }
void CEffectPrim::DrawScreenRing(const Matrix&) {}

std::span<const PrimRow> ScreenSpacePrimitivesRows() {
    static constexpr PrimRow kRows[] = {
        {0, &CEffectPrim::StepScreenSprite, &CEffectPrim::DrawScreenSprite},
        {1, &CEffectPrim::StepScreenOrbit, &CEffectPrim::DrawScreenSprite},
        {2, &CEffectPrim::StepScreenSprite, &CEffectPrim::DrawScreenBlade},
        {3, &CEffectPrim::StepScreenWedge, &CEffectPrim::DrawScreenWedge},
        {4, &CEffectPrim::StepScreenRing, &CEffectPrim::DrawScreenRing},
        {19, &CEffectPrim::StepScreenWedge, &CEffectPrim::DrawScreenWedge},
    };
    return kRows;
}
