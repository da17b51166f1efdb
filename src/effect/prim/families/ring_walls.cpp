// Ring walls: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRingRise() { return StandInStep(); }
void CEffectPrim::DrawRingWall(const Matrix&) {}
bool CEffectPrim::StepRingBreathe() { return StandInStep(); }
bool CEffectPrim::StepRingRiseBreath() { return StandInStep(); }
bool CEffectPrim::StepRingBloom() { return StandInStep(); }
bool CEffectPrim::StepRingSpread() { return StandInStep(); }
bool CEffectPrim::StepRingLateRise() { return StandInStep(); }
bool CEffectPrim::StepRingSway() { return StandInStep(); }
bool CEffectPrim::StepRingSurge() { return StandInStep(); }
bool CEffectPrim::StepRingWave() { return StandInStep(); }
bool CEffectPrim::StepRingRipple() { return StandInStep(); }
bool CEffectPrim::StepRingFunnel() { return StandInStep(); }
bool CEffectPrim::StepRingShockwave() { return StandInStep(); }
bool CEffectPrim::StepRingPulse() { return StandInStep(); }
bool CEffectPrim::StepRingShrink() { return StandInStep(); }
bool CEffectPrim::StepRingFlare() { return StandInStep(); }
bool CEffectPrim::StepRingBloomCycle() { return StandInStep(); }

std::span<const PrimRow> RingWallsRows() {
    static constexpr PrimRow kRows[] = {
        {23, &CEffectPrim::StepRingRise, &CEffectPrim::DrawRingWall},
        {24, &CEffectPrim::StepRingBreathe, &CEffectPrim::DrawRingWall},
        {25, &CEffectPrim::StepRingRiseBreath, &CEffectPrim::DrawRingWall},
        {30, &CEffectPrim::StepRingBloom, &CEffectPrim::DrawRingWall},
        {31, &CEffectPrim::StepRingSpread, &CEffectPrim::DrawRingWall},
        {41, &CEffectPrim::StepRingLateRise, &CEffectPrim::DrawRingWall},
        {50, &CEffectPrim::StepRingSway, &CEffectPrim::DrawRingWall},
        {57, &CEffectPrim::StepRingSurge, &CEffectPrim::DrawRingWall},
        {60, &CEffectPrim::StepRingWave, &CEffectPrim::DrawRingWall},
        {63, &CEffectPrim::StepRingRipple, &CEffectPrim::DrawRingWall},
        {65, &CEffectPrim::StepRingFunnel, &CEffectPrim::DrawRingWall},
        {107, &CEffectPrim::StepRingShockwave, &CEffectPrim::DrawRingWall},
        {108, &CEffectPrim::StepRingPulse, &CEffectPrim::DrawRingWall},
        {113, &CEffectPrim::StepRingShrink, &CEffectPrim::DrawRingWall},
        {118, &CEffectPrim::StepRingFlare, &CEffectPrim::DrawRingWall},
        {139, &CEffectPrim::StepRingBloomCycle, &CEffectPrim::DrawRingWall},
    };
    return kRows;
}
