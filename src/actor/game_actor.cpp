// CAbleToMakeEffect's effect launch and the local player's body.
#include "actor/game_actor.h"

#include "actor/actor_host.h"
#include "actor/actor_seams.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/resource_names.h"

CQelEffect* CAbleToMakeEffect::LaunchEffect(int effectId, const Vector3d& offset, float value) {
    CActorHost* host = GetActorHost();
    return host ? host->LaunchEffect(this, effectId, offset, value) : nullptr;
}

CPlayer::CPlayer() {
    const int job = g_clientContext.PlayerStatus().GetJob(), sex = g_clientContext.PlayerName().GetSex();
    SetSprite(g_clientContext.ResourceNames().GetBodySprPath(job, sex).c_str());
    SetAct(g_clientContext.ResourceNames().GetBodyActPath(job, sex).c_str());
    m_hasShadow = 1;
    m_collectPickRect = 1;
    m_checkActFrames = 1;
    m_motionStartTime = ActorNow();
    SetAction(0, 0, 0);
}

bool CPlayer::OnProcess() {
    ProcessMotion();
    PlayMotionEvents();
    return true;
}
