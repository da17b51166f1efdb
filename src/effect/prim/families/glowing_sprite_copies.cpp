// Glowing sprite copies: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepSpriteEchoes() { return StandInStep(); }
void CEffectPrim::DrawTripleSprite(const Matrix&) {}
bool CEffectPrim::StepSpriteGlow() { return StandInStep(); }
void CEffectPrim::DrawSpriteGlow(const Matrix&) {}

std::span<const PrimRow> GlowingSpriteCopiesRows() {
    static constexpr PrimRow kRows[] = {
        {152, &CEffectPrim::StepSpriteEchoes, &CEffectPrim::DrawTripleSprite},
        {153, &CEffectPrim::StepSpriteGlow, &CEffectPrim::DrawSpriteGlow},
    };
    return kRows;
}
