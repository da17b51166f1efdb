// CAbleToMakeEffect's effect launch, through the game that runs the actors.
#include "actor/game_actor.h"

#include "actor/actor_host.h"

CQelEffect* CAbleToMakeEffect::LaunchEffect(int effectId, const Vector3d& offset, float value) {
    CActorHost* host = GetActorHost();
    return host ? host->LaunchEffect(this, effectId, offset, value) : nullptr;
}
