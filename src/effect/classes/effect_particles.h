// The plain particles of an effect: taken at its position with its kind, and given back.
#pragma once
#include <cstdint>
#include <vector>

class CEffect;
class CParticle;
struct Vector3d;

// A particle at the effect's position with the render flags, tagged with its kind, the index and the
// step; null when the pool gives none.
CParticle* TakeEffectParticle(const CEffect& effect, int32_t index, int32_t step, int32_t renderFlags = 5);
// Every particle back to its pool, the list emptied.
void GiveBackParticles(std::vector<CParticle*>& particles);
// CParticle::SetColor on every particle; -1 keeps a component.
void SetParticlesColor(const std::vector<CParticle*>& particles, int red, int green, int blue);
// Every particle's destination blend, unless value is -1.
void SetParticlesDestBlend(const std::vector<CParticle*>& particles, int value);
// Corner i of the particle's quad moved to the point; its colour and uv stay.
void SetParticleCorner(CParticle& p, int i, const Vector3d& at);
