// CWorld's objects: the owned list, the lookup lists by id, removals and the per-tick step.
#include <algorithm>

#include "actor/actor_seams.h"
#include "actor/ground_objects.h"
#include "actor/player.h"
#include "effect/framework/effect_mgr.h"
#include "world/world.h"

namespace {

template <typename T>
T* FindById(const std::vector<T*>& list, uint32_t id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const T* o) { return o->m_gid == id; });
    return it == list.end() ? nullptr : *it;
}

// Removes the first entry holding the object.
template <typename List, typename T>
void EraseFirst(List& list, const T* object) {
    const auto it = std::find(list.begin(), list.end(), object);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// Removals before an actor move it toward the front, so the search starts where it was last found
// and walks back before it walks on; an id not seen before is searched from the front.
CGameActor* CWorld::FindActor(uint32_t id) const {
    // A recent find's slot is its id's slot in the map, where the search would find the actor first;
    // read at the list's present count it needs no reading again.
    const RecentFind& recent = m_recentFinds[RecentFindAt(id)];
    if (recent.slot && recent.id == id && recent.slot->readAt == m_actors.Changes()) {
        if (CGameActor* actor = recent.slot->actor; actor && actor->m_gid == id) {
            m_lastFound = recent.slot;
            return actor;
        }
    }
    return SearchSlots(id);
}

CGameActor* CWorld::SearchSlots(uint32_t id) const {
    const auto slot = m_actorSlots.find(id);
    // An actor still in its slot is where the walk would find it first: one hash look-up, no walk.
    if (slot != m_actorSlots.end()) {
        if (CGameActor* actor = SlotActor(slot->second); actor && actor->m_gid == id) {
            RememberFind(id, slot->second);
            return actor;
        }
    }
    return WalkForActor(id, slot);
}

void CWorld::ReadSlot(ActorSlot& slot) const {
    slot.actor = slot.at < m_actors.size() ? m_actors[slot.at] : nullptr;
    slot.readAt = m_actors.Changes();
}

CGameActor* CWorld::WalkForActor(uint32_t id, std::unordered_map<uint32_t, ActorSlot>::iterator slot) const {
    const size_t from = slot == m_actorSlots.end() ? 0 : std::min(slot->second.at + 1, m_actors.size());
    const auto found = [&](size_t at) {
        const ActorSlot read{at, m_actors[at], m_actors.Changes()};
        if (slot != m_actorSlots.end())
            slot->second = read;
        else
            slot = m_actorSlots.emplace(id, read).first;
        RememberFind(id, slot->second);
        return read.actor;
    };
    for (size_t at = from; at-- > 0;)
        if (m_actors[at]->m_gid == id) return found(at);
    for (size_t at = from; at < m_actors.size(); ++at)
        if (m_actors[at]->m_gid == id) return found(at);
    if (slot != m_actorSlots.end()) ForgetSlot(slot);
    return nullptr;
}

void CWorld::ForgetSlot(std::unordered_map<uint32_t, ActorSlot>::iterator slot) const {
    if (RecentFind& recent = m_recentFinds[RecentFindAt(slot->first)]; recent.slot == &slot->second)
        recent = {};
    if (&slot->second == m_lastFound) m_lastFound = nullptr;
    m_actorSlots.erase(slot);
}

CItem* CWorld::FindItem(uint32_t id) const { return FindById(m_items, id); }
CSkill* CWorld::FindSkillObject(uint32_t id) const { return FindById(m_skills, id); }

void CWorld::DeleteOwnedObject(CGameObject* object) {
    const auto it = std::find(m_ownedObjects.begin(), m_ownedObjects.end(), object);
    if (it == m_ownedObjects.end()) return;
    m_ownedObjects.erase(it);
    if (object == m_player) m_player = nullptr;
    delete object;
}

bool CWorld::RemoveActor(uint32_t id) {
    CGameActor* actor = FindActor(id);
    if (!actor) return false;
    // FindActor left where it found the actor: no second walk of the list.
    m_actors.erase(m_actors.begin() + static_cast<std::ptrdiff_t>(m_lastFound->at));
    ForgetSlot(m_actorSlots.find(id));
    DeleteOwnedObject(actor);
    return true;
}

bool CWorld::RemoveItem(uint32_t id) {
    CItem* item = FindItem(id);
    if (!item) return false;
    EraseFirst(m_items, item);
    DeleteOwnedObject(item);
    return true;
}

bool CWorld::RemoveSkillObject(uint32_t id) {
    CSkill* skill = FindSkillObject(id);
    if (!skill) return false;
    EraseFirst(m_skills, skill);
    DeleteOwnedObject(skill);
    return true;
}

void CWorld::ClearObjects() {
    for (CGameObject* object : m_ownedObjects) delete object;
    m_player = nullptr;
    m_ownedObjects.clear();
    m_actors.clear();
    m_actorSlots.clear();
    m_recentFinds = {};
    m_lastFound = nullptr;
    m_items.clear();
    m_skills.clear();
    if (CEffectMgr* effects = CEffectMgr::GetInstance()) effects->Clear();
}

void CWorld::ProcessObjects() {
    HandOverLoadedModels();
    const ActorFrameClock frameClock;
    for (size_t i = 0; i < m_ownedObjects.size();) {
        CGameObject* object = m_ownedObjects[i];
        if (object->OnProcess()) {
            ++i;
            continue;
        }
        // Items and skill units are not meant to end here; should one, no list keeps it.
        if (const auto actor = std::find(m_actors.begin(), m_actors.end(), object); actor != m_actors.end()) {
            if (const auto slot = m_actorSlots.find((*actor)->m_gid); slot != m_actorSlots.end())
                ForgetSlot(slot);
            m_actors.erase(actor);
        }
        EraseFirst(m_items, object);
        EraseFirst(m_skills, object);
        if (object == m_player) m_player = nullptr;
        m_ownedObjects.erase(m_ownedObjects.begin() + static_cast<std::ptrdiff_t>(i));
        delete object;
    }
}
