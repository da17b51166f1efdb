// CPendingEffect: what the manager makes for a registered kind whose class is not built yet.
#pragma once
#include "effect/framework/effect.h"

// It takes no particles and fails its keep-alive test, so the manager lets it go at the next frame.
class CPendingEffect : public CEffect {
public:
    CPendingEffect() : CEffect(0) {}
    bool IsOwnerAlive() override { return false; }
};
