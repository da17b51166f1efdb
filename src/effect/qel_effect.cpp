// The scripted effect's stand-in: its owner, its messages and its end.
#include "effect/qel_effect.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int32_t kEndedMsg = 23, kOwnerGoneMsg = 24;

}  // namespace

CQelEffect::~CQelEffect() {
    if (m_owner) m_owner->SendMsg(this, kEndedMsg, 0, 0, 0, 0);
}

void CQelEffect::InitStrEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset) {
    m_owner = owner;
    m_effectId = effectId;
    m_offset = offset;
}

bool CQelEffect::OnProcess() {
    if (++m_frames < GetDuration(m_effectId) + m_extraFrames) return true;
    CGameObject* owner = m_owner;
    m_owner = nullptr;
    if (owner) owner->SendMsg(this, kEndedMsg, 0, 0, 0, 0);
    return false;
}

void CQelEffect::SendMsg(CGameObject*, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
    m_messages.push_back({message, {a1, a2, a3, a4}});
    if (message == kOwnerGoneMsg) m_owner = nullptr;
}

void CQelEffect::KeepAlive(int32_t frames) {
    const int64_t wanted = int64_t{m_frames} + frames - GetDuration(m_effectId);
    m_extraFrames = int32_t(std::clamp<int64_t>(wanted, m_extraFrames, INT32_MAX));
}

int CQelEffect::GetDuration(int) { return s_standInDuration; }
