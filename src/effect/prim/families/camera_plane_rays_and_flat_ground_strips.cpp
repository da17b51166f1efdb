// Camera-plane rays and flat ground strips: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRayFade() { return StandInStep(); }
void CEffectPrim::DrawCameraRays(const Matrix&) {}
bool CEffectPrim::StepGroundQuadFade() { return StandInStep(); }
void CEffectPrim::DrawGroundRect(const Matrix&) {}
bool CEffectPrim::StepSlidingStrip() { return StandInStep(); }
void CEffectPrim::DrawSlidingStrip(const Matrix&) {}

std::span<const PrimRow> CameraPlaneRaysAndFlatGroundStripsRows() {
    static constexpr PrimRow kRows[] = {
        {54, &CEffectPrim::StepRayFade, &CEffectPrim::DrawCameraRays},
        {55, &CEffectPrim::StepGroundQuadFade, &CEffectPrim::DrawGroundRect},
        {56, &CEffectPrim::StepSlidingStrip, &CEffectPrim::DrawSlidingStrip},
    };
    return kRows;
}
