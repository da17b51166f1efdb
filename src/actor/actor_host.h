// CActorHost: every port the actors and effects ask of the game that runs them, in one. The game mode
// implements it and the composition root registers it; callers include only the ports they call.
#pragma once

#include "actor/actor_directory_port.h"
#include "actor/actor_windows_port.h"
#include "actor/camera_port.h"
#include "actor/effect_maker_port.h"
#include "actor/ground_port.h"
#include "actor/managed_effects_port.h"
#include "actor/mode_port.h"
#include "actor/path_port.h"
#include "actor/placed_models_port.h"
#include "actor/replay_port.h"

class CActorHost : public CCameraPort,
                   public CGroundPort,
                   public CPathPort,
                   public CActorDirectoryPort,
                   public CModePort,
                   public CReplayPort,
                   public CActorWindowsPort,
                   public CPlacedModelsPort,
                   public CEffectMakerPort,
                   public CManagedEffectsPort {
protected:
    ~CActorHost() = default;
};

// The host of the running game; null while no game runs or before one is registered.
CActorHost* GetActorHost();
// Registered once at start: answers the host of the moment, as the game mode comes and goes.
void SetActorHostSource(CActorHost* (*source)());
