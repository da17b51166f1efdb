// C3dGrannyGameActor: the actor drawn from a skeletal model. Least stand-in until the skeletal
// actors are built: it keeps its model's name and runs the state machine.
#pragma once
#include <string>
#include <utility>

#include "actor/game_actor.h"

class C3dGrannyGameActor : public CGameActor {
public:
    explicit C3dGrannyGameActor(std::string modelName) : m_modelName(std::move(modelName)) { m_granny = 1; }
    bool OnProcess() override { return ProcessState(); }

    std::string m_modelName;
};
