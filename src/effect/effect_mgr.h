// The effect manager.
#pragma once
#include <cstdint>

#include "core/singleton.h"

class CGameObject;
class CEffect;
struct Vector3d;

// Least stand-in until the effect framework is built: it knows no effect id and makes nothing.
class CEffectMgr : public CSingleton<CEffectMgr> {
public:
    void ReleaseFrameEffects() {}
    // Deletes every live effect.
    void Clear() {}
    // One tick of every live effect; the stand-in counts the ticks.
    void Process() { ++m_ticks; }
    int m_ticks = 0;
    // Whether the manager makes effects of the id itself.
    bool IsRegistered(int) const { return false; }
    // The effect made (or already running) for the id, or null when there is none of that id.
    CEffect* CreateEffect(CGameObject*, int, const Vector3d&, int) { return nullptr; }
    // A started effect of the type for the owner at the position, turned towards the target; an owner's
    // running effect of the kind is given back instead.
    CEffect* CreateEffect(uint32_t /*ownerId*/, int /*effectType*/, float /*x*/, float /*y*/, float /*z*/,
                          uint32_t /*targetId*/) {
        return nullptr;
    }
    // Gives a made effect its count. Nothing is made yet.
    static void SetCount(CEffect*, int32_t) {}
    // Switches the owner's hit effect on or off with its value. None runs yet.
    void SetHitEffect(uint32_t /*ownerId*/, bool /*on*/, int32_t /*value*/) {}
    // Ends the owner's running effect of the type.
    void ReleaseEffect(uint32_t /*ownerId*/, int /*effectType*/) {}
    // Whether an effect of the type runs for the owner.
    bool IsRunning(uint32_t /*ownerId*/, int /*effectType*/) const { return false; }
    // Loads the effect parameter scripts.
    void LoadEffectScripts(int) {}
    // Draws every live effect.
    void Render() {}
};
