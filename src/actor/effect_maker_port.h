// CEffectMakerPort: the effects the game makes for actors and keeps running for them.
#pragma once
#include <cstdint>

#include "actor/attached_effect.h"

class CGameObject;
class CQelEffect;
struct Vector3d;

class CEffectMakerPort {
public:
    // A new scripted effect of the id for the owner at the offset, handed to the world's objects;
    // an empty record when none is made.
    virtual AttachedEffect MakeQelEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset) = 0;
    // A projectile from the position to the target after delay ticks, a ground attack on the target.
    virtual void MakeAttackArrowEffect(const Vector3d& position, uint32_t targetId, float delay,
                                       int32_t job) = 0;
    virtual void MakeRootmaulAttackEffect(uint32_t targetId, int32_t job, float value) = 0;
    // What the actor messages ask of the mode. The sprite, balloon and emotion makers answer the
    // object they handed the world, or null; the launcher lives life ticks at the position.
    virtual CGameObject* MakeSpriteEffect(int32_t kind, const Vector3d& position, uint32_t ownerId,
                                          uint8_t shown) = 0;
    virtual CGameObject* MakeMsgBalloon(const Vector3d& position, uint32_t colour, uint32_t ownerId) = 0;
    virtual CGameObject* MakeEmotionEffect(const Vector3d& position, int emotion, uint32_t ownerId) = 0;
    virtual void SpawnDummyEffectLauncher(const Vector3d* position, int effectId, int life, int extra) = 0;
    // The scripted effect's duration in ticks.
    virtual int GetEffectDuration(int effectId) const = 0;
    // A launched scripted effect kept running at least frames more, and its colour overridden.
    virtual void KeepEffectAlive(CQelEffect* effect, int32_t frames) = 0;
    virtual void SetEffectColour(CQelEffect* effect, int32_t red, int32_t green, int32_t blue) = 0;

protected:
    ~CEffectMakerPort() = default;
};

// The running game's effect makers, or null while no game runs.
CEffectMakerPort* GetEffectMakers();
