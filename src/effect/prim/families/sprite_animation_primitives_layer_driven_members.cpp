// Sprite animation primitives: layer-driven members: the rows of their ids and their step and draw routines.
#include "effect/prim/prim_rows.h"

bool CEffectPrim::StepFallingFlake() { return StandInStep(); }
bool CEffectPrim::StepPinnedSprite() { return StandInStep(); }
bool CEffectPrim::StepCountedSprite() { return StandInStep(); }
bool CEffectPrim::StepRoamingSprite() { return StandInStep(); }
bool CEffectPrim::StepSmokePuff() { return StandInStep(); }
bool CEffectPrim::StepRisingFlake() { return StandInStep(); }

std::span<const PrimRow> SpriteAnimationPrimitivesLayerDrivenMembersRows() {
    static constexpr PrimRow kRows[] = {
        {40, &CEffectPrim::StepFallingFlake, &CEffectPrim::DrawSpriteElements},
        {46, &CEffectPrim::StepPinnedSprite, &CEffectPrim::DrawSpriteElements},
        {51, &CEffectPrim::StepCountedSprite, &CEffectPrim::DrawSpriteElements},
        {84, &CEffectPrim::StepRoamingSprite, &CEffectPrim::DrawSpriteElements},
        {85, &CEffectPrim::StepSmokePuff, &CEffectPrim::DrawSpriteElements},
        {124, &CEffectPrim::StepRisingFlake, &CEffectPrim::DrawSpriteElements},
    };
    return kRows;
}
