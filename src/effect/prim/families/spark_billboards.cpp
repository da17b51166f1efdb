// Spark billboards: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepArcGlow() { return StandInStep(); }
void CEffectPrim::DrawArcGlow(const Matrix&) {}
bool CEffectPrim::StepSparkDrift() { return StandInStep(); }
void CEffectPrim::DrawSparkBillboards(const Matrix&) {}
bool CEffectPrim::StepSparkBurst() { return StandInStep(); }

std::span<const PrimRow> SparkBillboardsRows() {
    static constexpr PrimRow kRows[] = {
        {109, &CEffectPrim::StepArcGlow, &CEffectPrim::DrawArcGlow},
        {111, &CEffectPrim::StepSparkDrift, &CEffectPrim::DrawSparkBillboards},
        {115, &CEffectPrim::StepSparkBurst, &CEffectPrim::DrawSparkBillboards},
    };
    return kRows;
}
