// CMsgEffect's least stand-in: its owner, kind and the messages it was told.
#include "actor/msg_effect.h"

#include "actor/actor_states.h"

namespace {

constexpr int32_t kChildGoneMsg = 48;

}  // namespace

CMsgEffect::~CMsgEffect() {
    if (CGameObject* owner = m_owner) {
        m_owner = nullptr;
        owner->SendMsg(this, kChildGoneMsg, 0, 0, 0, 0);
    }
}

void CMsgEffect::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t) {
    m_told.push_back(message);
    switch (message) {
        case kSetKindMsg:
            m_ownerId = static_cast<uint32_t>(a1);
            m_kind = static_cast<int32_t>(a2);
            break;
        case kAttachMsg: m_owner = sender; break;
        case kChildOwnerGoneMsg:
            m_owner = nullptr;
            m_ended = true;
            break;
        case kNumberOverMsg:
        case kRemoveMsg: m_ended = true; break;
        case kPlaceDigitMsg:
            if (a1) m_pos = *reinterpret_cast<const Vector3d*>(a1);
            m_digit = static_cast<int32_t>(a2);
            m_offset = static_cast<int32_t>(a3);
            break;
        default: break;
    }
}
