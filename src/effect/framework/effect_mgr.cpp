// CEffectMgr: creation, release, the frame steps and the owner lookups.
#include "effect/framework/effect_mgr.h"

#include <algorithm>

#include "actor/actor_directory_port.h"
#include "actor/always_shown_effects.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "effect/framework/effect.h"
#include "effect/framework/effect_host.h"

namespace {

// Keeps the life cycle of effects: CreateEffect initialises one and lists it in m_live under its
// owner, Process drops those whose keep-alive test fails and ticks the rest, and Render draws from
// the same lists. Releasing only marks an effect and queues it in m_released; the object stays
// valid until FlushReleased frees its particles and deletes it. m_scriptIndex is a second,
// non-owning list by kind, whose entries turn null on deletion.
constexpr int32_t kLevelAuraKind = 200, kAuraPartKinds[] = {978, 979};
// The kinds the effect-tool scripts find by index.
constexpr int32_t kScriptedKinds[] = {974, 1025, 1039};

bool IsScriptedKind(int32_t kind) {
    return std::ranges::find(kScriptedKinds, kind) != std::end(kScriptedKinds);
}

// Ids from 2^31 up become negative keys and sort before 0 in m_live; 4294967295 becomes -1.
// Casting the key back to uint32_t restores the id.
int32_t OwnerKey(uint32_t id) { return int32_t(id); }

}  // namespace

CEffectMgr::CEffectMgr() { m_ok = RegisterAll(); }

CEffectMgr::~CEffectMgr() {
    m_allocators.clear();
    // The maps hold raw pointers, so the effects must be deleted here explicitly.
    Clear();
}

bool CEffectMgr::Register(int32_t kind, std::unique_ptr<CAllocator> allocator) {
    // For a kind already present the first allocator stays, and the one passed in is destroyed on
    // return.
    return m_allocators.try_emplace(kind, std::move(allocator)).second;
}

bool CEffectMgr::IsRegistered(int32_t kind) const { return m_allocators.contains(kind); }

bool CEffectMgr::IsAllowedKind(uint32_t ownerId, int32_t kind) const {
    if ((kind < 0 || kind > kHighestKind) && !IsAlwaysShownKind(kind)) return false;
    // Kinds 978 and 979 are refused while the same owner has an effect of kind 200; other kinds
    // skip this lookup.
    if (std::ranges::find(kAuraPartKinds, kind) != std::end(kAuraPartKinds) &&
        FindEffect(ownerId, kLevelAuraKind))
        return false;
    return true;
}

CEffect* CEffectMgr::CreateEffect(uint32_t ownerId, int32_t kind, float x, float y, float z,
                                  uint32_t targetId, int32_t value) {
    if (!IsAllowedKind(ownerId, kind)) return nullptr;
    // Ownerless effects skip this search, so several of one kind can run at once. For a real owner
    // the running effect keeps its position and target and is not initialised again.
    if (ownerId != 0)
        if (CEffect* running = FindEffect(ownerId, kind)) {
            if (value != -1) running->m_param = value;
            return running;
        }
    CEffect* effect = AllocateEffect(kind);
    if (!effect) return nullptr;
    effect->SetOwner(ownerId);
    effect->SetTarget(targetId);
    effect->m_pos.Set(x, y, z);
    effect->m_kind = kind;
    if (value != -1) effect->m_param = value;
    // Init needs the fields set above, and runs before the effect is listed, so a FindEffect made
    // inside it does not see this effect.
    effect->Init();
    m_live[OwnerKey(ownerId)].push_back(effect);
    if (IsScriptedKind(kind)) m_scriptIndex[kind].push_back(effect);
    return effect;
}

CEffect* CEffectMgr::FindEffect(uint32_t ownerId, int32_t kind) const {
    for (CEffect* effect : GetOwnerEffects(ownerId))
        if (effect->m_kind == kind) return effect;
    return nullptr;
}

bool CEffectMgr::HasShownEffects() const {
    for (const auto& [owner, effects] : m_live)
        for (const CEffect* effect : effects)
            if (!effect->m_culled) return true;
    return false;
}

CEffect* CEffectMgr::AllocateEffect(int32_t kind) const {
    const auto found = m_allocators.find(kind);
    return found != m_allocators.end() ? found->second->Create() : nullptr;
}

const std::vector<CEffect*>& CEffectMgr::GetOwnerEffects(uint32_t ownerId) const {
    static const std::vector<CEffect*> none;
    const auto found = m_live.find(OwnerKey(ownerId));
    return found != m_live.end() ? found->second : none;
}

void CEffectMgr::Retire(CEffect* effect) {
    if (effect->m_released) return;
    effect->m_released = true;
    m_released.push_back(effect);
}

void CEffectMgr::ReleaseEffectObject(CEffect* effect, bool removeFromOwner) {
    if (!effect || effect->m_released) return;
    Retire(effect);
    if (!removeFromOwner) return;
    const auto owner = m_live.find(effect->m_ownerId);
    // Callers that are walking the owner's list must pass false for removeFromOwner and drop the
    // entry themselves, as Process does, since erasing here would shift the list under them.
    if (owner != m_live.end()) std::erase(owner->second, effect);
}

void CEffectMgr::ReleaseEffect(uint32_t ownerId, int32_t kind) {
    ReleaseEffectObject(FindEffect(ownerId, kind), true);
}

void CEffectMgr::ReleaseOwner(uint32_t ownerId) {
    const auto owner = m_live.find(OwnerKey(ownerId));
    if (owner == m_live.end()) return;
    for (CEffect* effect : owner->second) Retire(effect);
    // The emptied list stays in the map, which lets Clear call this while it iterates over m_live.
    owner->second.clear();
}

void CEffectMgr::ReleaseAll() {
    // Owner 0 holds the ownerless effects; those listed under an owner's id stay live.
    ReleaseOwner(0);
    m_scriptIndex.clear();
}

void CEffectMgr::Clear() {
    for (auto& [owner, effects] : m_live) ReleaseOwner(uint32_t(owner));
    m_live.clear();
    m_scriptIndex.clear();
    FlushReleased();
}

void CEffectMgr::ForgetScriptIndexEntry(const CEffect* effect) {
    const auto kind = m_scriptIndex.find(effect->m_kind);
    if (kind == m_scriptIndex.end()) return;
    // Overwritten with null instead of erased so that later indices hold: after the second of
    // three effects is deleted, index 1 gives null and index 2 still gives the third. The lookup
    // goes by m_kind, which must therefore not change after creation.
    std::ranges::replace(kind->second, effect, nullptr);
}

void CEffectMgr::FlushReleased() {
    // Freeing one effect may release others; they are deleted in this same pass.
    for (size_t i = 0; i < m_released.size(); ++i) {
        // Copied out of the vector, because FreeParticles may release more effects and so
        // reallocate m_released.
        CEffect* effect = m_released[i];
        effect->FreeParticles();
        ForgetScriptIndexEntry(effect);
        // One released but left in its owner's list by its releaser must not stay there deleted.
        if (const auto owner = m_live.find(effect->m_ownerId); owner != m_live.end())
            std::erase(owner->second, effect);
        delete effect;
    }
    m_released.clear();
}

void CEffectMgr::Process() {
    // A tick may add an owner to the map without breaking this loop. An owner with a higher key is
    // then ticked in this same frame, one with a lower key in the next.
    for (auto& [owner, effects] : m_live) {
        std::erase_if(effects, [this](CEffect* effect) {
            // The flag is read again after the keep-alive test, so an effect released during its
            // own test is dropped as well.
            if (effect->m_released || effect->KeepAlivePredicate()) return effect->m_released;
            ReleaseEffectObject(effect, false);
            return true;
        });
        // By index: a tick may make effects for this owner, which the list then grows by.
        for (size_t i = 0; i < effects.size(); ++i) effects[i]->Tick(uint32_t(owner));
    }
}

void CEffectMgr::Render() const {
    if (!g_clientContext.GameOptionFlags().m_isEffectOn) return;
    const CEffectHost* host = GetEffectHost();
    if (!host || !host->GetViewMatrix()) return;
    for (const auto& [owner, effects] : m_live)
        for (CEffect* effect : effects) effect->RenderIfVisible();
}

CEffect* CEffectMgr::GetEffectByKindIndex(int32_t kind, int n) const {
    const auto found = m_scriptIndex.find(kind);
    if (found == m_scriptIndex.end() || n < 0 || size_t(n) >= found->second.size()) return nullptr;
    return found->second[size_t(n)];
}

CGameActor* CEffectMgr::FindOwner(uint32_t id) {
    const CActorDirectoryPort* host = GetActorDirectory();
    if (id == 0 || !host) return nullptr;
    CGameActor* player = host->GetPlayer();
    // Searched in order: the player by m_gid, then the other actors, then the skill objects.
    CGameActor* found = player && player->m_gid == id ? player : host->FindActor(id);
    return found ? found : host->FindSkillObject(id);
}

Vector3d CEffectMgr::GetPlayerPosition() {
    CGroundPort* host = GetGroundPort();
    CActorDirectoryPort* actors = GetActorDirectory();
    if (!host) return {};
    if (const CGameActor* player = actors->GetPlayer()) return player->m_pos;
    const CEffectHost* view = GetEffectHost();
    Vector3d centre;
    if (!view || !view->GetViewLookAt(centre)) return {};
    int32_t cellX = 0, cellY = 0;
    // Going to a cell and back replaces x and z with the point CellToWorld gives for that cell, so
    // the result stays put while the camera moves within it. The height is then taken from the
    // ground there, not from the camera.
    host->WorldToCell(centre.x, centre.z, &cellX, &cellY);
    host->CellToWorld(cellX, cellY, centre.x, centre.z);
    centre.y = host->GetGroundHeight(centre.x, centre.z);
    return centre;
}

void CEffectMgr::SetLevelAura(CGameActor* actor, bool show, bool skip) {
    if (!actor || skip) return;
    // Runs before the test of show, so hiding the aura amounts to this clearing alone, while skip
    // leaves the actor untouched.
    actor->ClearBuffEffects();
    if (!show) return;
    CEffect* aura =
        CreateEffect(actor->m_gid, kLevelAuraKind, actor->m_pos.x, actor->m_pos.y, actor->m_pos.z, 0);
    if (!aura) return;
    aura->SetTexture("effect\\번개3.bmp");
    aura->SetColor(80, 80, 255);
}
