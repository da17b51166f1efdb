// CAbleToMakeEffect: launching scripted effects, the effect list and its messages.
#include "actor/able_to_make_effect.h"
#include "actor/actor_msgs.h"

#include <cmath>

#include "actor/always_shown_effects.h"
#include "actor/effect_ids.h"
#include "actor/effect_maker_port.h"
#include "actor/managed_effects_port.h"
#include "actor/qel_effect_msgs.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "math/trig_tables.h"

namespace {

// Launches effects for a sprite object and keeps the ones that were made in m_effectList, the
// single record the finders, the stop methods and the message handler all work from. LaunchEffect
// adds entries; Forget takes them out and clears m_keyedEffect or m_heldEffect when they name the
// same effect. Every stop goes through Forget before the effect is told with kOwnerGone, so a
// handler that calls back meets a list already in order. Effects whose type the managed-effects
// port has registered are queried and released there instead, provided the message names a sender.
constexpr int32_t kHighestEffectId = 60000;

// Whole degrees, as the sine and cosine tables take them: truncated, and a huge or non-finite angle
// folded first rather than converted out of range.
int WholeDegrees(float angle) {
    // The limit of 1e9 lies below the largest int, 2147483647, so the cast stays defined; 89.9
    // becomes 89 and -0.5 becomes 0.
    if (std::isfinite(angle) && std::fabs(angle) < 1e9f) return static_cast<int>(angle);
    return static_cast<int>(FoldDegrees(angle));
}

// Gives 0 both for a null object and for one that is not a CRenderObject, since dynamic_cast
// yields null in either case.
uint32_t IdOf(const CGameObject* object) {
    const auto* sprite = dynamic_cast<const CRenderObject*>(object);
    return sprite ? sprite->m_gid : 0;
}

}  // namespace

CAbleToMakeEffect::~CAbleToMakeEffect() {
    std::vector<AttachedEffect> effects;
    // The list moves to a local before anyone is told. An effect that answers with kEffectEnded
    // then finds an empty list, and nothing can be erased from under the loop.
    effects.swap(m_effectList);
    m_keyedEffect = m_heldEffect = nullptr;
    for (const AttachedEffect& entry : effects)
        entry.object->SendMsg(this, MsgNo(QelEffectMsg::kOwnerGone), 0, 0, 0, 0);
}

CQelEffect* CAbleToMakeEffect::LaunchEffect(int32_t effectId, const Vector3d& offset, float angle) {
    // The walk of the always-shown kinds only for an effect the switch or the range would stop.
    if ((!g_clientContext.GameOptionFlags().m_isEffectOn || effectId < 0 || effectId > kHighestEffectId) &&
        !IsAlwaysShownKind(effectId))
        return nullptr;
    // Stands apart from the test above, so the colour aura needs m_checkActFrames even when its id
    // counts as always shown.
    if (effectId == effect_ids::kColourAura && !m_checkActFrames) return nullptr;
    CEffectMakerPort* host = GetEffectMakers();
    if (!host) return nullptr;
    const int degrees = WholeDegrees(angle);
    const float cos = CosDeg(degrees), sin = SinDeg(degrees);
    // Turns the offset in the x-z plane and leaves the height alone: (1, 0, 0) at 90 degrees
    // becomes (0, 0, 1).
    const Vector3d turned{offset.x * cos - offset.z * sin, offset.y, offset.x * sin + offset.z * cos};
    const AttachedEffect made = host->MakeQelEffect(this, effectId, turned);
    // Both pointers are required because later code sends to entry.object without testing it.
    if (!made.effect || !made.object) return nullptr;
    m_effectList.push_back(made);
    return made.effect;
}

size_t CAbleToMakeEffect::IndexOf(int32_t effectId) const {
    size_t i = 0;
    while (i < m_effectList.size() && m_effectList[i].effectId != effectId) ++i;
    return i;
}

size_t CAbleToMakeEffect::IndexOf(const CQelEffect* effect) const {
    size_t i = 0;
    while (i < m_effectList.size() && m_effectList[i].effect != effect) ++i;
    return i;
}

bool CAbleToMakeEffect::HasAttachedEffect(int32_t effectId) const {
    return IndexOf(effectId) < m_effectList.size();
}

CQelEffect* CAbleToMakeEffect::FindAttachedEffect(int32_t effectId) const {
    const size_t i = IndexOf(effectId);
    return i < m_effectList.size() ? m_effectList[i].effect : nullptr;
}

bool CAbleToMakeEffect::HasEffect(const CQelEffect* effect) const {
    return effect && IndexOf(effect) < m_effectList.size();
}

AttachedEffect CAbleToMakeEffect::Forget(size_t index) {
    // Copied, not referenced, because the erase below would leave a reference pointing at another
    // entry or past the end. The index must be valid; callers check it against the list's size
    // first.
    const AttachedEffect entry = m_effectList[index];
    m_effectList.erase(m_effectList.begin() + static_cast<std::ptrdiff_t>(index));
    if (m_keyedEffect == entry.effect) m_keyedEffect = nullptr;
    if (m_heldEffect == entry.effect) m_heldEffect = nullptr;
    return entry;
}

void CAbleToMakeEffect::StopAttached(size_t index) {
    Forget(index).object->SendMsg(this, MsgNo(QelEffectMsg::kOwnerGone), 0, 0, 0, 0);
}

void CAbleToMakeEffect::StopFieldEffect(CQelEffect* effect) {
    const size_t i = IndexOf(effect);
    if (effect && i < m_effectList.size()) StopAttached(i);
}

void CAbleToMakeEffect::StopFirstOf(int32_t effectId) {
    const size_t i = IndexOf(effectId);
    if (i < m_effectList.size()) StopAttached(i);
}

void CAbleToMakeEffect::StopAttachedEffects(int32_t effectId) {
    // Searches from the start after each stop, since the stopped effect's handler may itself have
    // changed the list and made an old index wrong.
    for (size_t i = IndexOf(effectId); i < m_effectList.size(); i = IndexOf(effectId)) StopAttached(i);
}

void CAbleToMakeEffect::SendValue(CQelEffect* effect, intptr_t value) {
    const size_t i = IndexOf(effect);
    if (effect && i < m_effectList.size())
        m_effectList[i].object->SendMsg(this, MsgNo(QelEffectMsg::kDuration), value, 0, 0, 0);
}

bool CAbleToMakeEffect::IsEffectRunning(CGameObject* sender, int32_t effectId) const {
    const CManagedEffectsPort* host = GetManagedEffects();
    // Without a sender there is no id to ask the manager about, so the answer comes from this
    // object's own list.
    if (sender && host && host->IsEffectRegistered(effectId))
        return host->IsEffectRunning(IdOf(sender), effectId);
    return HasAttachedEffect(effectId);
}

void CAbleToMakeEffect::PassValue(int32_t effectId, intptr_t value) {
    std::vector<CQelEffect*> matching;
    for (const AttachedEffect& entry : m_effectList)
        if (entry.effectId == effectId) matching.push_back(entry.effect);
    // A handler may end effects of the list, this one's turn still to come among them.
    for (CQelEffect* effect : matching) {
        // Looked up again by pointer because indexes shift: if the first of three matches ends
        // itself, the third now sits at index 1. The collected pointers are only compared here,
        // never followed.
        const size_t i = IndexOf(effect);
        if (i < m_effectList.size())
            m_effectList[i].object->SendMsg(this, MsgNo(QelEffectMsg::kPrimPhase), effectId, value, 0, 0);
    }
}

void CAbleToMakeEffect::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t,
                                intptr_t) {
    // Holds an effect id for most messages; kIsEffectRunning carries a pointer in a1 and reads
    // that instead.
    const auto id = static_cast<int32_t>(a1);
    switch (message) {
        case actor_msgs::kEffectEnded:
            // Matches the sending object and tells it nothing back, as it has already ended. The
            // loop stops at the first match.
            for (size_t i = 0; i < m_effectList.size(); ++i)
                if (m_effectList[i].object == sender) {
                    Forget(i);
                    break;
                }
            break;
        case actor_msgs::kStopKeyedEffect: StopFieldEffect(m_keyedEffect); break;
        case actor_msgs::kStopHeldEffect: StopFieldEffect(m_heldEffect); break;
        case actor_msgs::kKeyedEffect:
            if (!m_keyedEffect) m_keyedEffect = LaunchEffect(id, {}, 0);
            if (m_keyedEffect && id > 0) {
                SendMsg(this, actor_msgs::kRemoveEffect, id, 0, 0, 0);
                m_keyedEffect = LaunchEffect(id, {}, 0);
            }
            // SendValue ignores null, which is what a refused launch leaves in the field.
            SendValue(m_keyedEffect, a2);
            break;
        case actor_msgs::kHeldEffect:
            // While a held effect is attached, a further message launches nothing, whatever id it
            // carries; it only passes a2 on to the running one.
            if (!m_heldEffect) m_heldEffect = LaunchEffect(id, {}, 0);
            SendValue(m_heldEffect, a2);
            break;
        case actor_msgs::kRemoveEffect: {
            CManagedEffectsPort* host = GetManagedEffects();
            if (sender && host && host->IsEffectRegistered(id))
                host->ReleaseEffect(IdOf(sender), id);
            else
                StopFirstOf(id);
            break;
        }
        case actor_msgs::kIsEffectRunning:
            // The caller's integer is both question and answer: it holds the id on entry, becomes
            // -1 if the effect runs and keeps the id otherwise.
            if (auto* asked = reinterpret_cast<int32_t*>(a1); asked && IsEffectRunning(sender, *asked))
                *asked = -1;
            break;
        case actor_msgs::kPassEffectValue: PassValue(id, a2); break;
        default: break;
    }
}
