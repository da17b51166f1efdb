// Sprite animation primitives: drawing and moving members: the rows of their ids and their step and draw
// routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepFlyingSprite() { return StandInStep(); }
void CEffectPrim::DrawSpriteElements(const Matrix&) {}
bool CEffectPrim::StepBouncingSprite() { return StandInStep(); }
bool CEffectPrim::StepCirclingSprite() { return StandInStep(); }
bool CEffectPrim::StepOrbitingSprite() { return StandInStep(); }
bool CEffectPrim::StepFixedFlyingSprite() { return StandInStep(); }

std::span<const PrimRow> SpriteAnimationPrimitivesDrawingAndMovingMembersRows() {
    static constexpr PrimRow kRows[] = {
        {5, &CEffectPrim::StepFlyingSprite, &CEffectPrim::DrawSpriteElements},
        {6, &CEffectPrim::StepBouncingSprite, &CEffectPrim::DrawSpriteElements},
        {7, &CEffectPrim::StepCirclingSprite, &CEffectPrim::DrawSpriteElements},
        {8, &CEffectPrim::StepOrbitingSprite, &CEffectPrim::DrawSpriteElements},
        {21, &CEffectPrim::StepFixedFlyingSprite, &CEffectPrim::DrawSpriteElements},
    };
    return kRows;
}
