// Circling billboard cluster primitive: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepBubbleCluster() { return StandInStep(); }
void CEffectPrim::DrawBubbleCluster(const Matrix&) {}

std::span<const PrimRow> CirclingBillboardClusterPrimitiveRows() {
    static constexpr PrimRow kRows[] = {
        {27, &CEffectPrim::StepBubbleCluster, &CEffectPrim::DrawBubbleCluster},
    };
    return kRows;
}
