// CSpriteParticle: a particle that draws the layers of a sprite animation's current frame.
#pragma once
#include "effect/framework/particle.h"

class CActRes;
class CSprRes;

class CSpriteParticle : public CParticle {
public:
    CSpriteParticle(float x, float y, float z, int32_t renderFlags);
    ~CSpriteParticle() override;

    // The sprite fields cleared and their resources let go, then the plain reset.
    void Reset();
    // Each lets go of the previous resource and holds the named one (none when it is missing).
    void SetSprite(const char* name);
    void SetAction(const char* name);
    // Steps the frame by m_frameInterval and queues one quad per layer of the frame.
    void Render();

    Vector3d m_spriteVec;
    float m_spriteWork = 0;
    float m_frameInterval = 0;  // logic frames per animation frame, truncated
    CSprRes* m_sprite = nullptr;
    CActRes* m_action = nullptr;
    int32_t m_actionIndex = 0;
    int32_t m_frameIndex = 0;

private:
    void ClearSpriteFields();
    void AdvanceFrame();
};
