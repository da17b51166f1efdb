// CManagedEffectsPort: the effect manager's effects by owner and type, as actors start and end them.
#pragma once
#include <cstdint>

struct Vector3d;

class CManagedEffectsPort {
public:
    // Whether the manager makes effects of the type itself, ends an owner's effect of the type, and
    // whether one runs.
    virtual bool IsEffectRegistered(int32_t effectType) const = 0;
    virtual void ReleaseEffect(uint32_t ownerId, int32_t effectType) = 0;
    virtual bool IsEffectRunning(uint32_t ownerId, int32_t effectType) const = 0;
    // The manager's effect of the type started for the owner at the position, an orb effect given the
    // count of its orbs when it is 0 or more; false when none is made.
    virtual bool CreateManagedEffect(uint32_t ownerId, int32_t effectType, const Vector3d& position,
                                     int32_t count) = 0;
    // The manager's hit effect of the owner switched on or off with its value.
    virtual void SetHitEffect(uint32_t ownerId, bool on, int32_t value) = 0;

protected:
    ~CManagedEffectsPort() = default;
};

// The running game's effect manager, or null while no game runs.
CManagedEffectsPort* GetManagedEffects();
