// Runs a manager's logic frames until an owner's effect of a kind is gone.
#pragma once
#include "effect/framework/effect_mgr.h"

namespace effect_testing {

// The number of frames run, the one that let it go included; -1 when it outlived the limit.
inline int FramesUntilGone(CEffectMgr& mgr, uint32_t owner, int32_t kind, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
        mgr.Process();
        if (!mgr.HasEffect(owner, kind)) return n;
    }
    return -1;
}

}  // namespace effect_testing
