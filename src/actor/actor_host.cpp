// Where the actors find the game that runs them, port by port.
#include "actor/actor_host.h"

namespace {

// Holds the one function through which each port getter reaches the running game's host. The
// source is asked again on every call, so a port pointer should not be kept across a change of
// game mode.
CActorHost* (*g_source)() = nullptr;

}  // namespace

CActorHost* GetActorHost() { return g_source ? g_source() : nullptr; }

void SetActorHostSource(CActorHost* (*source)()) { g_source = source; }

CCameraPort* GetCameraPort() { return GetActorHost(); }
CGroundPort* GetGroundPort() { return GetActorHost(); }
CPathPort* GetPathPort() { return GetActorHost(); }
CActorDirectoryPort* GetActorDirectory() { return GetActorHost(); }
CModePort* GetModePort() { return GetActorHost(); }
CReplayPort* GetReplayPort() { return GetActorHost(); }
// Without a host the factor is 1, which leaves a multiplied speed unchanged.
float ReplayMotionFactor() {
    const CReplayPort* replay = GetReplayPort();
    return replay ? replay->GetReplayMotionFactor() : 1.0f;
}
CActorWindowsPort* GetActorWindows() { return GetActorHost(); }
CPlacedModelsPort* GetPlacedModels() { return GetActorHost(); }
CEffectMakerPort* GetEffectMakers() { return GetActorHost(); }
CManagedEffectsPort* GetManagedEffects() { return GetActorHost(); }
