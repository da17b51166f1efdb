// CEffect: the base behaviour, the per-frame steps and the script words.
#include "effect/framework/effect.h"

#include <bit>
#include <cmath>

#include "actor/game_actor.h"
#include "effect/framework/effect_mgr.h"

namespace {

// Carries an effect through a frame: Tick moves it to its owner, has Update cull it by distance
// from the player, and advances its particles unless it was culled. RenderIfVisible reads the
// m_culled flag left by that step, so drawing depends on the last Tick. The script word accessors
// share one array of raw bits, guarded by a mask of the words the class has.
CEffectMgr* Manager() { return CEffectMgr::GetInstance(); }

}  // namespace

bool CEffect::Update() {
    m_culled = !IsNearPlayer();
    return m_culled;
}

bool CEffect::IsOwnerAlive() { return IsOwnerFound(); }

void CEffect::SetColor(int, int, int) {}
void CEffect::EmptyHook(int) {}
void CEffect::SetDestBlend(int) {}
void CEffect::SetTexture(const char*) {}

void CEffect::SetTarget(uint32_t id) {
    const CGameActor* target = Manager() ? Manager()->FindOwner(id) : nullptr;
    if (!target) return;
    m_targetId = int32_t(id);
    m_targetPos = target->m_pos;
}

bool CEffect::IsOwnerFound() const {
    // Id 0 means no owner and counts as found, so the base keep-alive test never ends an ownerless
    // effect.
    return m_ownerId == 0 || (Manager() && Manager()->FindOwner(uint32_t(m_ownerId)));
}

bool CEffect::IsNearPlayer() const {
    const Vector3d player = CEffectMgr::GetPlayerPosition();
    const float dx = m_pos.x - player.x, dy = m_pos.y - player.y, dz = m_pos.z - player.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) < kCullDistance;
}

void CEffect::Tick(uint32_t ownerId) {
    if (const CGameActor* owner = Manager() ? Manager()->FindOwner(ownerId) : nullptr) m_pos = owner->m_pos;
    Update();
    // A culled frame does not advance m_frame, so the lifetime that IsExpired checks stands still
    // while the player is away.
    if (m_culled) return;
    UpdateParticles();
    ++m_frame;
}

void CEffect::RenderIfVisible() {
    if (!m_culled) RenderParticles();
}

bool CEffect::HasScriptWord(int word) const {
    // The range test comes first so that the shift count stays within 0 to 28; word 16, for
    // instance, tests bit 2.
    return word >= kFirstScriptWord && word <= kLastScriptWord &&
           (m_scriptWordMask >> (word - kFirstScriptWord) & 1) != 0;
}

bool CEffect::SetScriptWord(int word, uint32_t bits) {
    if (!HasScriptWord(word)) return false;
    m_scriptWords[size_t(word - kFirstScriptWord)] = bits;
    return true;
}

bool CEffect::SetScriptFloat(int word, float value) {
    return SetScriptWord(word, std::bit_cast<uint32_t>(value));
}
bool CEffect::SetScriptInt(int word, int32_t value) { return SetScriptWord(word, uint32_t(value)); }

float CEffect::GetScriptFloat(int word) const {
    return HasScriptWord(word) ? std::bit_cast<float>(m_scriptWords[size_t(word - kFirstScriptWord)]) : 0;
}

int32_t CEffect::GetScriptInt(int word) const {
    return HasScriptWord(word) ? int32_t(m_scriptWords[size_t(word - kFirstScriptWord)]) : 0;
}
