// Least stand-ins until the status words, status effects and level auras are built: the words are
// stored and the status and aura messages change nothing.
#include "actor/actor_message_steps.h"
#include "actor/game_actor.h"

void CGameActor::SetStateWords(int32_t bodyState, int32_t effectState, int32_t healthState, int32_t) {
    m_bodyState = bodyState;
    m_effectState = effectState;
    m_healthState = healthState;
}

void StatusOnOff(CGameActor&, CGameObject*, const ActorMsgArgs&) {}

void LevelAura(CGameActor&, CGameObject*, const ActorMsgArgs&) {}
