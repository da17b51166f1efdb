// CActorHost: what the actors ask of the game that runs them, which sits floors above them.
#pragma once
#include <cstdint>

class CGameObject;
class CQelEffect;
struct Vector3d;

// The game mode implements it; the composition root tells the actors where to find the running one.
class CActorHost {
public:
    // The world position of a cell's centre.
    virtual void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const = 0;
    // A new scripted effect of the id attached to the owner at the offset, or null.
    virtual CQelEffect* LaunchEffect(CGameObject* owner, int effectId, const Vector3d& offset,
                                     float value) = 0;

protected:
    ~CActorHost() = default;
};

// The host of the running game; null while no game runs or before one is registered.
CActorHost* GetActorHost();
// Registered once at start: answers the host of the moment, as the game mode comes and goes.
void SetActorHostSource(CActorHost* (*source)());
