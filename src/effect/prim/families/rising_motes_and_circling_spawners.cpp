// Rising motes and circling spawners: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepRisingMotes() { return StandInStep(); }
void CEffectPrim::DrawRisingMotes(const Matrix&) {}
bool CEffectPrim::StepCirclingSpawner() { return StandInStep(); }
void CEffectPrim::DrawCirclingSpawner(const Matrix&) {}

std::span<const PrimRow> RisingMotesAndCirclingSpawnersRows() {
    static constexpr PrimRow kRows[] = {
        {150, &CEffectPrim::StepRisingMotes, &CEffectPrim::DrawRisingMotes},
        {151, &CEffectPrim::StepCirclingSpawner, &CEffectPrim::DrawCirclingSpawner},
    };
    return kRows;
}
