// The states the sprite and the skeletal player characters step and enter alike: the stand, walk,
// attack, sit, performance and facing-pose states.
#pragma once
#include <cstdint>

#include "actor/game_actor.h"

// The character's own fields the states read and write.
struct PcStateFields {
    int32_t& headDir;
    const int32_t& weapon;
};

// One tick of the character's state; false drops it.
bool ProcessPcState(CGameActor& pc);
// Enters the state, the character's own action group for it given; a state of the actor's own goes
// to CGameActor::SetState.
void SetPcState(CGameActor& pc, const PcStateFields& fields, int32_t state, uint8_t force, int32_t action);
