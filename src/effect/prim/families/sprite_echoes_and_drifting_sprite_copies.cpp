// Sprite echoes and drifting sprite copies: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepSpriteDrift() { return StandInStep(); }
void CEffectPrim::DrawSpriteDrift(const Matrix&) {}
bool CEffectPrim::StepSpriteEcho() { return StandInStep(); }
void CEffectPrim::DrawSpriteEcho(const Matrix&) {}

std::span<const PrimRow> SpriteEchoesAndDriftingSpriteCopiesRows() {
    static constexpr PrimRow kRows[] = {
        {167, &CEffectPrim::StepSpriteDrift, &CEffectPrim::DrawSpriteDrift},
        {168, &CEffectPrim::StepSpriteEcho, &CEffectPrim::DrawSpriteEcho},
    };
    return kRows;
}
