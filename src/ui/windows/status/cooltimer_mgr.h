// The cool-down timer manager.
#pragma once
#include "core/singleton.h"

// Least stand-in until the status bars are built: no overlays are queued.
class CCooltimerMgr : public CSingleton<CCooltimerMgr> {
public:
    // Hands the cool-down overlays queued while a window was drawn to the renderer.
    void FlushScreenItems() {}
};
