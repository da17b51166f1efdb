// Spark rings: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepSparkRing() { return StandInStep(); }
void CEffectPrim::DrawSparkRingGlow(const Matrix&) {}
void CEffectPrim::DrawSparkRing(const Matrix&, float, int32_t, int32_t, int32_t) {}

std::span<const PrimRow> SparkRingsRows() {
    static constexpr PrimRow kRows[] = {
        {35, &CEffectPrim::StepSparkRing, nullptr},
        {99, &CEffectPrim::StepSparkRing, &CEffectPrim::DrawSparkRingGlow},
    };
    return kRows;
}
