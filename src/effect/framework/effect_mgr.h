// CEffectMgr: makes particle effects by kind for an owner, keeps them by owner, advances and draws
// them, and deletes those released at the renderer's next list clearing.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/singleton.h"
#include "math/vector3d.h"

class CEffect;
class CGameActor;

class CAllocator {
public:
    virtual ~CAllocator() = default;
    virtual CEffect* Create() = 0;
};

template <class T>
class CEffectAllocator : public CAllocator {
public:
    CEffect* Create() override { return new (std::nothrow) T(); }
};

class CEffectMgr : public CSingleton<CEffectMgr> {
public:
    static constexpr int32_t kHighestKind = 60000;

    CEffectMgr();
    virtual ~CEffectMgr();

    // Every kind the manager makes, with its class's allocator; false at the first that fails.
    bool RegisterAll();
    // The kinds RegisterAll registers, in its order.
    static std::vector<int32_t> RegistrationOrder();
    // False when the kind has an allocator already.
    bool Register(int32_t kind, std::unique_ptr<CAllocator> allocator);
    bool IsRegistered(int32_t kind) const;
    bool IsAllowedKind(uint32_t ownerId, int32_t kind) const;

    // Makes an effect of the kind for the owner (0: none) at the position, pointed at the target when it
    // is found; an owner's running effect of the kind is answered instead. A value other than -1 becomes
    // the effect's m_param before its Init, which may read it. Null for a refused or unregistered kind.
    CEffect* CreateEffect(uint32_t ownerId, int32_t kind, float x, float y, float z, uint32_t targetId,
                          int32_t value = -1);
    CEffect* FindEffect(uint32_t ownerId, int32_t kind) const;
    bool HasEffect(uint32_t ownerId, int32_t kind) const { return FindEffect(ownerId, kind) != nullptr; }
    // Whether a live effect is near enough the player to be drawn, so the picture moves.
    bool HasShownEffects() const;
    CEffect* AllocateEffect(int32_t kind) const;

    void ReleaseEffect(uint32_t ownerId, int32_t kind);
    void ReleaseEffectObject(CEffect* effect, bool removeFromOwner);
    void ReleaseOwner(uint32_t ownerId);
    void ReleaseAll();
    // Releases everything and deletes it at once.
    void Clear();
    // Deletes the released effects; run first thing each time the renderer clears its lists.
    void FlushReleased();

    // One logic frame of every live effect, owners in ascending id.
    void Process();
    // Draws every live effect; nothing while effects are switched off or no game runs.
    void Render() const;

    // The n-th effect of a kind the effect-tool scripts tune (974, 1025, 1039) since the last clear;
    // null past the end, before the start or for an effect deleted since.
    CEffect* GetEffectByKindIndex(int32_t kind, int n) const;
    // The player, an actor or a skill object of the id; null for 0, for one that is gone and while
    // no game runs.
    static CGameActor* FindOwner(uint32_t id);
    // The player's position, or the ground at the centre of the camera's cell without a player.
    static Vector3d GetPlayerPosition();
    // The actor's buff effects cleared, then, when shown, its level aura of kind 200 made.
    void SetLevelAura(CGameActor* actor, bool show, bool skip);
    // Runs the current map's effect-tool script over the effects it tunes; nothing without any.
    void LoadEffectScripts();

    // Live effects of one owner, in creation order (empty when the owner has none).
    const std::vector<CEffect*>& GetOwnerEffects(uint32_t ownerId) const;
    const std::vector<CEffect*>& GetReleased() const { return m_released; }

private:
    friend class CSingleton<CEffectMgr>;
    bool ConstructedOk() const { return m_ok; }
    // Queues the effect for deletion unless it is queued already.
    void Retire(CEffect* effect);
    void ForgetScriptIndexEntry(const CEffect* effect);

    bool m_ok = false;
    std::unordered_map<int32_t, std::unique_ptr<CAllocator>> m_allocators;
    std::map<int32_t, std::vector<CEffect*>> m_live;
    std::vector<CEffect*> m_released;
    std::map<int32_t, std::vector<CEffect*>> m_scriptIndex;
};
