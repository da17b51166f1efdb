// CPc and CPlayer: the player characters and the local player.
#pragma once
#include "actor/game_actor.h"

class CPc : public CGameActor {};

// The local player: until its own Parts are built, the body of the player's job and sex, standing
// through the actor's state machine and drawn with its shadow.
class CPlayer : public CPc {
public:
    CPlayer();
    bool OnProcess() override;
};
