// Ring burst, spiral column and orb: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRingBurst() { return StandInStep(); }
void CEffectPrim::DrawRingBurst(const Matrix&) {}
bool CEffectPrim::StepSpiralColumn() { return StandInStep(); }
void CEffectPrim::DrawSpiralColumn(const Matrix&) {}
bool CEffectPrim::StepOrbPulse() { return StandInStep(); }
void CEffectPrim::DrawOrbPulse(const Matrix&) {}
void CEffectPrim::DrawColumnPass(const Matrix&, int32_t, float, uint16_t, int32_t, int32_t, int32_t) {}

std::span<const PrimRow> RingBurstSpiralColumnAndOrbRows() {
    static constexpr PrimRow kRows[] = {
        {131, &CEffectPrim::StepRingBurst, &CEffectPrim::DrawRingBurst},
        {136, &CEffectPrim::StepSpiralColumn, &CEffectPrim::DrawSpiralColumn},
        {171, &CEffectPrim::StepOrbPulse, &CEffectPrim::DrawOrbPulse},
    };
    return kRows;
}
