// CNpc: the sprite actor of NPCs, monsters and companions. Least stand-in until its own behaviour is
// built: an actor that runs the state machine.
#pragma once
#include "actor/game_actor.h"

class CNpc : public CGameActor {
public:
    bool OnProcess() override { return ProcessState(); }
};
