// Vortex, rainbow arc and light rays: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepLightRays() { return StandInStep(); }
void CEffectPrim::DrawLightRays(const Matrix&) {}
bool CEffectPrim::StepRainbow() { return StandInStep(); }
void CEffectPrim::DrawRainbow(const Matrix&) {}
bool CEffectPrim::StepVortex() { return StandInStep(); }
void CEffectPrim::DrawVortex(const Matrix&) {}

std::span<const PrimRow> VortexRainbowArcAndLightRaysRows() {
    static constexpr PrimRow kRows[] = {
        {89, &CEffectPrim::StepLightRays, &CEffectPrim::DrawLightRays},
        {93, &CEffectPrim::StepRainbow, &CEffectPrim::DrawRainbow},
        {103, &CEffectPrim::StepVortex, &CEffectPrim::DrawVortex},
    };
    return kRows;
}
