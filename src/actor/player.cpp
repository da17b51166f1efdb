// The local player: a character of the client context's looks.
#include "actor/player.h"

#include "actor/actor_seams.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/player_status.h"

CPlayer::CPlayer() {
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    m_gid = status.m_accountId;
    m_effectState = int32_t(status.m_effectState);
    SetAppearance2(status.GetJob(), g_clientContext.PlayerName().GetSex(), status.m_head,
                   uint32_t(status.m_weapon), status.m_accessory1, status.m_accessory2, status.m_accessory3,
                   status.m_shield, status.m_headPalette, status.m_bodyPalette, m_effectState);
    m_motionStartTime = ActorNow();
    SetAction(0, 0, 0);
}

bool CPlayer::OnProcess() {
    const bool stays = ProcessState();
    PlayMotionEvents();
    return stays;
}
