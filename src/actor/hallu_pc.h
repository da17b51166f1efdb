// CHalluPC: a fading copy of a player character. Least stand-in until the character copies are
// built: a character of the look it is given, run by the actor's state machine.
#pragma once
#include "actor/player.h"

class CHalluPC : public CPc {
public:
    bool OnProcess() override { return ProcessState(); }
};
