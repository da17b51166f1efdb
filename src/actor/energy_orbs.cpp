// The energy orbs that circle an actor: the orbs of a kind shown, through the effect manager when it
// makes orb effects, else attached to the actor.
#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "actor/managed_effects_port.h"
#include "actor/qel_effect_msgs.h"
#include "math/vector3d.h"

namespace {

constexpr int32_t kSpiritOrbs = 228;
constexpr int32_t kOrbEffects[] = {737, 738, 735, 736, 228};  // by kind 1 to 5

}  // namespace

void CGameActor::SetEnergyOrbs(int32_t kind, int32_t count) {
    CManagedEffectsPort* host = GetManagedEffects();
    for (int32_t effect : {228, 737, 738, 735, 736}) {
        SendMsg(nullptr, actor_msgs::kRemoveEffect, effect, 0, 0, 0);
        // The manager's orbs end as well, so a new count never adds to the orbs shown before.
        if (host) host->ReleaseEffect(m_gid, effect);
    }
    if (count < 1 || (m_effectState & 6)) return;
    m_orbKind = kind;
    m_orbCount = count;
    if (kind < 1 || kind > 5) return;
    const int32_t effect = kOrbEffects[kind - 1];
    if (host && host->IsEffectRegistered(kSpiritOrbs)) {
        host->CreateManagedEffect(m_gid, effect, m_pos, count);
        return;
    }
    if (CGameObject* launched = LaunchEffectObject(effect)) {
        const Vector3d orbs{float(count), 0, 0};
        SendEffectTarget(*launched, nullptr, &orbs);
    }
}
