// The local player's body.
#include "actor/player.h"

#include "actor/actor_seams.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/resource_names.h"

CPlayer::CPlayer() {
    const int job = g_clientContext.PlayerStatus().GetJob(), sex = g_clientContext.PlayerName().GetSex();
    SetSprite(g_clientContext.ResourceNames().GetBodySprPath(job, sex).c_str());
    SetAct(g_clientContext.ResourceNames().GetBodyActPath(job, sex).c_str());
    SetSex(sex);
    SetJobId(job);
    m_checkActFrames = 1;
    m_motionStartTime = ActorNow();
    SetAction(0, 0, 0);
}

bool CPlayer::OnProcess() {
    const bool stays = ProcessState();
    PlayMotionEvents();
    return stays;
}
