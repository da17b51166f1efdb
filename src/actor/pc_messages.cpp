// CPc::SendMsg: the messages shared with the skeletal character, and the creature mark that goes.
#include "actor/actor_msgs.h"
#include "actor/pc_shared_messages.h"
#include "actor/player.h"

void CPc::PlaceHpGauge() { PlacePcHpGauge(*this, m_hpGauge); }

void CPc::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
    if (HandlePcMessage(*this, {m_headDir, m_hpGauge, m_counterKind, m_counterValue, m_shield}, message, a1,
                        a2, true))
        return;
    // The creature mark may go before the character asks it to: it is forgotten with it.
    if (message == actor_msgs::kChildGone && sender && sender == m_stateSprite) m_stateSprite = nullptr;
    CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
}
