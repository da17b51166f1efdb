// CActorHost: what the actors ask of the game that runs them, which sits floors above them.
#pragma once
#include <cstdint>

class CGameActor;
class CGameObject;
class CQelEffect;
struct Vector3d;

// The game mode implements it; the composition root tells the actors where to find the running one.
class CActorHost {
public:
    // The world position of a cell's centre, and the cell of a world position.
    virtual void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const = 0;
    virtual void WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) = 0;
    // A new scripted effect of the id attached to the owner at the offset, or null.
    virtual CQelEffect* LaunchEffect(CGameObject* owner, int effectId, const Vector3d& offset,
                                     float value) = 0;
    // A numbered mode message.
    virtual intptr_t SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) = 0;

    // The camera: longitude in degrees and distance in world units (0 without a view).
    virtual float GetCameraLongitude() const = 0;
    virtual float GetCameraDistance() const = 0;
    // The sprite depth values the camera publishes: one layer step, and the factor of the screen scale.
    virtual float GetSpriteDepthScale() const = 0;
    virtual float GetSpriteSizeScale() const = 0;
    // The ground's height at x and z (0 without a map).
    virtual float GetGroundHeight(float x, float z) const = 0;
    // The ground light of a cell as red, green and blue factors; false leaves them alone.
    virtual bool GetGroundLight(int32_t cellX, int32_t cellY, float& r, float& g, float& b) const = 0;
    // The local player and the actor of an id, or null.
    virtual CGameActor* GetPlayer() const = 0;
    virtual CGameActor* FindActor(uint32_t id) const = 0;

protected:
    ~CActorHost() = default;
};

// The host of the running game; null while no game runs or before one is registered.
CActorHost* GetActorHost();
// Registered once at start: answers the host of the moment, as the game mode comes and goes.
void SetActorHostSource(CActorHost* (*source)());
