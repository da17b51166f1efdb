// The effect manager.
#pragma once
#include "core/singleton.h"

// Least stand-in until the effect framework is built.
class CEffectMgr : public CSingleton<CEffectMgr> {
public:
    void ReleaseFrameEffects() {}
    // Deletes every live effect.
    void Clear() {}
};
