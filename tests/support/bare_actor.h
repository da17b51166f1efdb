// BareActor: an actor of no kind of its own, for tests that only need actors to exist.
#pragma once
#include "actor/game_actor.h"

namespace testing_support {

class BareActor : public CGameActor {
public:
    bool OnProcess() override { return true; }
};

}  // namespace testing_support
