// The flat, turning floor decals that several effects lay under their owner.
#pragma once
#include <cstdint>
#include <vector>

class CEffect;
class CParticle;

// The decal's angle turned by its whole-degree step and kept in 0..359, then its matrix: scaled,
// turned about Z by that angle and laid flat.
void TurnFloorDecal(CParticle& p, float turn);
// The effect-tool script's words 16 (scale), 17 (angle) and 19 (alpha) copied into the decals,
// which restart at the effect's position with source-alpha, destination-alpha blending.
void SetupDecalsFromScript(const CEffect& effect, const std::vector<CParticle*>& decals);
