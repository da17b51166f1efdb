// The flight of a flying sprite, shared by the flying sprites and the drifting copies, the
// camera-facing roll of the sprite members, and their draw.
#pragma once

#include "math/matrix.h"

class CEffectPrim;

enum class SpriteAnchor {
    kOwner,   // follows the owner, may end at the owner's target point
    kLaunch,  // stays where the owner was at launch
};

// One step of flight; false when the primitive ends (its target reached, its action played out).
bool StepSpriteFlight(CEffectPrim& prim, SpriteAnchor anchor);
// Flags bit 0x20: the sprite's roll turns with the camera.
void FaceSpriteToCamera(CEffectPrim& prim);
// The draw of both sprite animation families: the sprite clips of each element at its place and scale.
void DrawSpriteElements(CEffectPrim& p, const Matrix& view);
