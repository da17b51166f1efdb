// The level auras, the buff effects a hidden actor loses, the sight effects of each frame, the
// spirit orbs and spheres and the party mark.
#include <iterator>

#include "actor/actor_message_steps.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/actor_status_steps.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/managed_effects_port.h"
#include "actor/player.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/small_queries.h"
#include "render/screen_effect_state.h"

namespace auras {

// Starts and removes the effects that hang on an actor's level, state, orbs and party membership.
// ChooseIdleAction picks an aura message from job and level and sends it to the actor, and
// LevelAura turns such a message into managed effects. m_auraWanted records that an aura is due,
// while m_auraState records that one was shown and blocks a second until ClearBuffEffects resets
// it. The sight, orb, sphere and party effects are launched as attached objects, except that
// spheres go to the effect manager when it has their type registered.
constexpr uint8_t kAuraShown = 99;
constexpr int32_t kAuraGlow = 200;
constexpr int32_t kAmbientRest = 36000, kSightPeriod = 270, kSightPeriod2 = 200;
constexpr int32_t kOrbEffects[] = {735, 736, 737, 738};
constexpr int32_t kSphereType = 228;

bool IsHidden(const CGameActor& actor) {
    // Any one of bits 1, 2 and 6 is enough, a mask of 2 + 4 + 64 = 70.
    return (uint32_t(actor.m_effectState) & (1u << 1 | 1u << 2 | 1u << 6)) != 0;
}

bool NoAuraJob(int32_t job) {
    return IsIdBetween(job, 1324, 1363) || IsIdBetween(job, 1938, 1955) || job == 1732;
}

void MakeManaged(CGameActor& actor, int32_t effect) {
    if (CManagedEffectsPort* host = GetManagedEffects())
        host->CreateManagedEffect(actor.m_gid, effect, actor.m_pos, -1);
}

// The glow first (only while the aura option is on), then the aura itself.
void ShowAura(CGameActor& actor, int32_t glow, int32_t aura) {
    if (g_clientContext.GameOptionFlags().m_switches.aura == 1) MakeManaged(actor, glow);
    MakeManaged(actor, aura);
}

struct LevelAuraEffects {
    bool glow;
    int32_t aura;
};

// The order of the tests decides. Job 1650 gives aura 976 without the glow, a job of 4001 or more
// that is not a baby job gives the glow with 976, and a low job that no class test claims gives
// the glow with 977.
LevelAuraEffects LevelAuraOf(int32_t job) {
    if (CIdClasses::IsBabyJob(job)) return {true, 977};
    if (job < 4001 && !CIdClasses::IsSuperTyrelJob(job)) {
        if (IsIdBetween(job, 1638, 1663)) return {false, 976};
        if (job < 1638 && !CIdClasses::IsHomunJob(job)) return {true, 977};
    }
    return {true, 976};
}

void SendSightEffect(CGameActor& actor, int32_t effect) {
    CGameObject* made = actor.LaunchEffectObject(effect);
    // The count moves on every 16 clock units and stays within 1 to 10: at 1000, 1000 / 16 is 62,
    // 62 % 10 is 2, and 3 is sent.
    if (made) made->SendMsg(nullptr, actor_msgs::kEffectCount, intptr_t(ActorNow() / 16 % 10 + 1), 0, 0, 0);
}

}  // namespace auras

void LevelAura(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    using namespace auras;
    // Set before the tests below, so a hidden actor still has its aura on record as wanted though
    // none is shown.
    actor.m_auraWanted = 1;
    if (actor.m_auraState == kAuraShown || IsHidden(actor)) return;
    const int32_t job = actor.GetEffectiveJob();
    // Only the plain level aura is refused for these jobs; the other two messages go through.
    if (a.message == actor_msgs::kLevelAura && NoAuraJob(job)) return;
    actor.m_auraState = kAuraShown;
    if (a.message == actor_msgs::kHighLevelAura) return ShowAura(actor, 1022, 1023);
    if (a.message == actor_msgs::kHomunLevelAura) return ShowAura(actor, 978, 979);
    const LevelAuraEffects effects = LevelAuraOf(job);
    if (!effects.glow) return MakeManaged(actor, effects.aura);
    ShowAura(actor, kAuraGlow, effects.aura);
}

void CGameActor::ChooseIdleAction() {
    using namespace auras;
    const int32_t job = GetEffectiveJob();
    int32_t message = 0;
    const int32_t highLevel = CIdClasses::IsAdvancedJob(job)                                             ? 175
                              : CIdClasses::IsSuperTyrelExJob(job) || CIdClasses::IsHazumiYomiraJob(job) ? 160
                                                                                                         : 0;
    if (highLevel) {
        // Levels must match exactly: an advanced job shows the aura at 175 but not at 174 or 176.
        if (m_level == highLevel) message = actor_msgs::kHighLevelAura;
    } else if (CIdClasses::IsHomunJob(job)) {
        if (m_level == 150)
            message = actor_msgs::kHomunLevelAura;
        else if (m_level == 99 && !CIdClasses::IsJob6048To6052(job))
            message = actor_msgs::kLevelAura;
    } else if (m_level == 99) {
        message = actor_msgs::kLevelAura;
    }
    // Without a message only the wish is dropped; an aura already shown stays, as does
    // m_auraState.
    if (message)
        SendMsg(this, message, 0, 0, 0, 0);
    else
        m_auraWanted = 0;
}

void CGameActor::ClearBuffEffects() {
    using namespace auras;
    // Lets the next aura message show the aura again; otherwise LevelAura would return early on
    // kAuraShown.
    m_auraState = 0;
    // Sent with this actor as sender, so registered types are released by the manager, where the
    // auras were made.
    for (int32_t effect : {kAuraGlow, 976, 977, 978, 979, 1022, 1023})
        SendMsg(this, actor_msgs::kRemoveEffect, effect, 0, 0, 0);
    // A null sender sends each removal to the attached list, which drops one effect per message.
    // Ids 362 and 202 appear twice so that up to two copies of each go.
    for (int32_t effect : {757, 880, 881, 200, 397, 398, 362, 362, 201, 202, 202})
        SendMsg(nullptr, actor_msgs::kRemoveEffect, effect, 0, 0, 0);
}

void CGameActor::ProcessAmbientEffects() {
    using namespace auras;
    if (g_screenEffectState.counter > 0 && m_drawn == 1) {
        m_renderFlags = 0;
        m_drawn = 0;
    }
    if (m_effectState == 0) {
        // Far above both periods, so the first call after a sight bit comes on launches its effect
        // without a wait.
        m_ambientCounter = kAmbientRest;
        return;
    }
    // Fires, restarts at 0 and counts up once a call, so the effect returns every 270 calls while
    // only this bit is set.
    if ((m_effectState & 1) && m_ambientCounter >= kSightPeriod) {
        m_ambientCounter = 0;
        SendSightEffect(*this, effect_ids::kSight);
    }
    // Shares the counter with the step above, so a launch there leaves 0 here and at most one of
    // the two starts in a call.
    if ((m_effectState & 1 << 13) && m_ambientCounter >= kSightPeriod2) {
        m_ambientCounter = 0;
        SendSightEffect(*this, effect_ids::kSight2);
    }
    ++m_ambientCounter;
}

void CGameActor::SetOrbEffect(int32_t index, int32_t on, int32_t value) {
    using namespace auras;
    if (index < 0 || index >= int32_t(std::size(m_orbValue))) return;
    if (!on) {
        // Switching off removes one orb, the first attached in the order of kOrbEffects; the index
        // plays no part in the choice.
        for (int32_t effect : kOrbEffects)
            if (HasAttachedEffect(effect))
                return SendMsg(nullptr, actor_msgs::kRemoveEffect, effect, 0, 0, 0);
        return;
    }
    if (value == 0 || value == m_orbValue[index]) return;
    const Vector3d step{1.0f, 0, 0};
    // The low two bits of the value choose the orb: 5 & 3 is 1, giving effect 736. The vector
    // passed is a local, so its address is good only during the call.
    if (CGameObject* made = LaunchEffectObject(kOrbEffects[0] + (value & 3)))
        made->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&step), 0, 0, 0);
    m_orbValue[index] = value;
}

void CGameActor::ReleaseSphere(int32_t kind) {
    constexpr int32_t kByKind[] = {735, 737, 736, 738};
    // Kind 971 removes effect 737. Whatever the kind, all values are then zeroed, so SetOrbEffect
    // no longer takes an earlier value for a repeat.
    if (kind >= 970 && kind <= 973) SendMsg(nullptr, actor_msgs::kRemoveEffect, kByKind[kind - 970], 0, 0, 0);
    for (int32_t& value : m_orbValue) value = 0;
}

void CGameActor::SetSphereEffect(int32_t kind, int32_t count) {
    using namespace auras;
    // Runs before the count is tested, so a count of 0 serves to clear the spheres.
    for (int32_t effect : {kSphereType, 737, 738, 735, 736})
        SendMsg(this, actor_msgs::kRemoveEffect, effect, 0, 0, 0);
    if (count < 1 || (uint32_t(m_effectState) & (1u << 1 | 1u << 2))) return;
    m_orbKind = kind;
    m_orbCount = count;
    constexpr int32_t kByKind[] = {737, 738, 735, 736, kSphereType};
    CManagedEffectsPort* host = GetManagedEffects();
    // Registration of kSphereType alone decides the route for all five kinds. Here a kind outside
    // 1 to 5 makes nothing, while the attached route below falls back to kSphereType.
    if (host && host->IsEffectRegistered(kSphereType)) {
        if (kind < 1 || kind > 5) return;
        host->CreateManagedEffect(m_gid, kByKind[kind - 1], m_pos, count);
        return;
    }
    const int32_t effect = kind >= 1 && kind <= 4 ? kByKind[kind - 1] : kSphereType;
    // The count travels in the x of a vector, since the message takes a pointer to one.
    const Vector3d amount{float(count), 0, 0};
    if (CGameObject* made = LaunchEffectObject(effect))
        made->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&amount), 0, 0, 0);
}

void CGameActor::MarkPartyMember(uint32_t accountId) {
    constexpr int32_t kPartyMark = 160;
    const CIdClasses& ids = g_clientContext.IdClasses();
    if (!ids.GetWorldFlagA() && !ids.GetWorldFlagB()) return;
    // The attached check keeps the actor at one mark however often this is called.
    if (g_clientContext.SmallQueries().IsPartyMember(accountId, false) && !HasAttachedEffect(kPartyMark))
        LaunchEffectObject(kPartyMark);
}
