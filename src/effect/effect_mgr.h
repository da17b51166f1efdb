// The effect manager.
#pragma once
#include <cstdint>

#include "core/singleton.h"

class CEffect;

// Least stand-in until the effect framework is built: it makes no effect.
class CEffectMgr : public CSingleton<CEffectMgr> {
public:
    void ReleaseFrameEffects() {}
    // Deletes every live effect.
    void Clear() {}
    // Whether the manager can make effects of the type.
    bool IsRegistered(int /*effectType*/) const { return false; }
    // A started effect of the type for the owner at the position, aimed at the target; an owner's
    // running effect of the kind is given back instead.
    CEffect* CreateEffect(uint32_t /*ownerId*/, int /*effectType*/, float /*x*/, float /*y*/, float /*z*/,
                          uint32_t /*targetId*/) {
        return nullptr;
    }
};
