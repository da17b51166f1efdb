// CGlassWall: four glowing panels standing around the owner, with a clip effect of its own.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "effect/framework/effect.h"

class CEZ2STREffect;
class CParticle;

class CGlassWall : public CEffect {
public:
    static constexpr int32_t kKind = 13, kPanels = 4;

    CGlassWall();
    // Gives the child's particles back and deletes it.
    ~CGlassWall() override;
    void Init() override;
    void UpdateParticles() override;
    void RenderParticles() override;
    void FreeParticles() override;
    bool IsOwnerAlive() override { return !IsExpired(); }

    std::vector<CParticle*> m_panels;
    std::unique_ptr<CEZ2STREffect> m_child;
};
