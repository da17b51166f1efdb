// The scripted effect's stand-in: its owner, its primitives, its messages and its end.
#include "effect/qel_effect.h"

#include <algorithm>
#include <cstdint>

#include "actor/actor_host.h"
#include "effect/prim/effect_prim.h"

namespace {

// Runs one effect between its owner and the primitives it launches. m_prims is a list for sending
// messages, not ownership: the actor host receives each primitive, and entries leave the list when
// an end message arrives or the effect goes. The owner hears message 23 once, either from
// OnProcess at the end of life or from the destructor if that came first.
constexpr int32_t kTargetMsg = 14, kEndedMsg = 23, kSpawnStateMsg = 143;
constexpr int32_t kFirstSpawnStateId = 735, kLastSpawnStateId = 738;

}  // namespace

CQelEffect::~CQelEffect() {
    // Each forgets this effect and ends on its next step.
    for (CEffectPrim* prim : m_prims) prim->SendMsg(this, kPrimOwnerGoneMsg, 0, 0, 0, 0);
    m_prims.clear();
    if (m_owner) m_owner->SendMsg(this, kEndedMsg, 0, 0, 0, 0);
}

void CQelEffect::InitStrEffect(CGameObject* owner, int32_t effectId, const Vector3d& offset) {
    m_owner = owner;
    m_effectId = effectId;
    m_offset = offset;
    m_targetX = offset.x;
    m_launchParam = offset.y;
    m_targetZ = offset.z;
    m_duration = GetDuration(effectId);
}

bool CQelEffect::OnProcess() {
    // Counts before testing: a duration of 3 returns true twice and ends on the third call.
    if (++m_frame < m_duration) return true;
    CGameObject* owner = m_owner;
    // Cleared before sending, so the destructor finds no owner and does not report the end again.
    m_owner = nullptr;
    if (owner) owner->SendMsg(this, kEndedMsg, 0, 0, 0, 0);
    return false;
}

CEffectPrim* CQelEffect::LaunchPrim(int32_t primId, float x, float y, float z) {
    CActorHost* host = GetActorHost();
    if (!host) return nullptr;
    auto* prim = new CEffectPrim;
    prim->Init(this, primId, Vector3d{x, y, z});
    m_prims.push_back(prim);
    host->AddOwnedObject(prim);
    return prim;
}

void CQelEffect::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) {
    // Every message is recorded, even those ignored below. Pointer arguments are kept as plain
    // numbers and may be stale later.
    m_messages.push_back({message, {a1, a2, a3, a4}});
    switch (message) {
        case kPrimOwnerGoneMsg: m_owner = nullptr; break;
        case kTargetMsg:
            if (const auto* point = reinterpret_cast<const Vector3d*>(a1)) {
                m_targetX = point->x;
                m_launchParam = point->y;
                m_targetZ = point->z;
            }
            if (const auto* second = reinterpret_cast<const Vector3d*>(a2)) m_savedPos = *second;
            break;
        case kPrimEndedMsg:
            // A nonzero a1 releases all primitives; zero removes just the sender, if it is listed.
            if (a1 != 0) {
                for (CEffectPrim* prim : m_prims) prim->SendMsg(this, kPrimOwnerGoneMsg, 0, 0, 0, 0);
                m_prims.clear();
            } else if (const auto it = std::find(m_prims.begin(), m_prims.end(), sender);
                       it != m_prims.end()) {
                m_prims.erase(it);
            }
            break;
        case kSpawnStateMsg:
            // Reaches only the latest primitive still listed.
            if (a1 >= kFirstSpawnStateId && a1 <= kLastSpawnStateId && !m_prims.empty())
                m_prims.back()->m_spawnState = int32_t(a2);
            break;
        default: break;
    }
}

void CQelEffect::KeepAlive(int32_t frames) {
    // The current duration is the lower bound, so life is never shortened: at frame 50 of 60,
    // asking for 5 keeps 60 and asking for 30 gives 80. The 64-bit sum cannot overflow.
    const int64_t wanted = int64_t{m_frame} + frames;
    m_duration = int32_t(std::clamp<int64_t>(wanted, m_duration, INT32_MAX));
}

int CQelEffect::GetDuration(int) { return s_standInDuration; }
