// SpriteParticleList: the sprite particles a sprite-drawing effect takes, draws and gives back.
#pragma once
#include <cstdint>
#include <vector>

class CEffect;
class CSpriteParticle;

// Lets go of its sprite and action, then back to its pool.
void GiveBackSpriteParticle(CSpriteParticle* p);

struct SpriteParticleList {
    // count particles at the effect's position, tagged with its kind, indexed from firstIndex; a
    // particle the pool does not give is skipped.
    void Take(const CEffect& effect, int count, int32_t renderFlags, int32_t firstIndex = 0);
    void RenderAll() const;
    void GiveBackAll();
    ~SpriteParticleList() { GiveBackAll(); }

    std::vector<CSpriteParticle*> particles;
};
