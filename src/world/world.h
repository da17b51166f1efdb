// CWorld: the loaded map: its ground, attribute grid, placed scene models and scene quadtree.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "math/vector3d.h"
#include "world/actor_list.h"
#include "world/quad_tree.h"
#include "world/shading.h"

class C3dAttr;
class C3dGround15;
class C3dModelInstance;
class C3dWorldRes;
class CGameActor;
class CGameObject;
class CItem;
class CPlayer;
class CSkill;
class CWorldOwner;
struct WorldModelRecord;

// The places of the world's map flags: the battle flag, the guild-siege flag (emblems over
// characters, guild-battle targeting), the second battle flag and the camp flag (battlegrounds).
enum MapFlag : int { kBattleFlag, kSiegeFlag, kSecondBattleFlag, kCampFlag };

class CWorld {
public:
    CWorld();
    virtual ~CWorld();
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;

    // Loads the map the owner names. A failure shows its error box and leaves the world as far as it
    // got, which IsLoaded then tells.
    void LoadWorld();
    bool IsLoaded() const { return m_loaded; }
    // The map's placed effects and sounds, as effects or as maker objects the world owns.
    void CreateMapEffects();

    // Places instance in every leaf below node (at depth) whose box it overlaps.
    void QuadTreeInsert(CQuadTreeNode* node, C3dModelInstance* instance, int depth);
    // Rebuilds the tree over the ground and places every model instance in it.
    void BuildQuadTree();

    // The entry with the id, or null; of actors sharing an id, the first when the id is first sought.
    CGameActor* FindActor(uint32_t id) const;
    CItem* FindItem(uint32_t id) const;
    CSkill* FindSkillObject(uint32_t id) const;
    // Deletes the object when the world owns it; nothing otherwise.
    void DeleteOwnedObject(CGameObject* object);
    // False when no entry has the id.
    bool RemoveActor(uint32_t id);
    bool RemoveItem(uint32_t id);
    bool RemoveSkillObject(uint32_t id);
    void CreatePlayer();
    void ClearObjects();
    // Places the instances the loading thread has published, then steps every owned object once;
    // an object whose step ends it goes.
    void ProcessObjects();

    // One placement made into a lit instance, or null (traced) when its model or node is missing.
    // The loader and the loading thread share it.
    std::unique_ptr<C3dModelInstance> MakeInstance(const WorldModelRecord& placement) const;
    // Makes the deferred placements on a thread of its own, or here when none can start.
    void StartLoadThread();
    // The loading thread's body: the deferred placements nearest first.
    static int32_t LazyModelThread(CWorld* world);
    // Loading thread only: fills the next slot, then publishes it through the pending count.
    void AddLoadedModel(std::unique_ptr<C3dModelInstance> instance);
    // Waits for the loading thread and resets what it shared.
    void WaitLoadThread();
    // Teardown before deletion.
    void Clear();

    // Cell and point queries on the attribute grid; a point off the grid (or no grid) answers
    // cell -1.
    void GetCellOfPoint(float x, float z, int32_t& cellX, int32_t& cellY) const;
    void GetCellCorner(int32_t cellX, int32_t cellY, float& x, float& z) const;
    void GetPointOfFineCell(float cellX, float cellY, float& x, float& z) const;
    // Moves the point half a unit over the nearer cell edge in x or z.
    void NudgeAcrossCellEdge(Vector3d& point) const;
    int32_t GetPointKind(const Vector3d& point);
    int32_t GetPointKindIgnoringCell(const Vector3d& point);
    void PushOutOfModels(Vector3d& point);
    float GetHeightAt(const Vector3d& point);

    CWorldOwner* m_gameMode = nullptr;  // set by the game mode right after construction
    // The step, draw and lookup order. Actors come and go all the time; a deque keeps the order
    // and moves only the entries on the nearer side of one that leaves.
    std::deque<CGameObject*> m_ownedObjects;  // deleted by the world
    ActorList m_actors;                       // lookup lists: their objects are owned above
    std::vector<CItem*> m_items;
    std::vector<CSkill*> m_skills;
    CPlayer* m_player = nullptr;
    std::unique_ptr<C3dGround15> m_ground;
    C3dAttr* m_attr = nullptr;  // the resource cache's
    // Slots for every placement of the map; null past the last instance made. The loading thread
    // fills them from m_instanceCount on; the main thread reads only those the pending count has
    // published.
    std::vector<std::unique_ptr<C3dModelInstance>> m_instances;
    size_t m_instanceCount = 0;
    int32_t m_insertIndex = 0;  // instances already placed in the tree
    std::atomic<int32_t> m_pending{0};
    // Map-type and map-property switches by MapFlag: the packet handlers set them, the game mode
    // and, through the client context, the actors and windows read them.
    int32_t m_mapFlags[4] = {};
    // A battle map shows its ranks; the map-type handler sets it.
    uint8_t m_isBattleMap = 0;
    CQuadTreeNode m_rootNode;
    const CQuadTreeNode* m_storedQuadTree = nullptr;  // the world file's, when it carries one
    MapLight m_mapLight;                              // written before the loading thread starts
    std::vector<std::pair<float, const WorldModelRecord*>> m_deferred;  // distance, placement
    std::thread m_loadThread;
    bool m_loaded = false;  // the last LoadWorld ran to its end

private:
    // Where FindActor last found an id in m_actors, and the actor it read there at which count of
    // the list's changes. The list is also changed directly, so a slot is only where the search for
    // its id starts; while the list is unchanged the slot still holds the actor it read.
    struct ActorSlot {
        size_t at;
        CGameActor* actor;
        uint64_t readAt;
    };
    mutable std::unordered_map<uint32_t, ActorSlot> m_actorSlots;
    // The slots of ids found lately, one place per hash of the id, asked before the map (whose
    // entries stay where they are): the packets name the same actors over and over, and a place
    // read costs less than the map's search. A place is cleared when its slot goes.
    struct RecentFind {
        uint32_t id;
        ActorSlot* slot;
    };
    static constexpr int kRecentFindBits = 9;
    mutable std::array<RecentFind, size_t{1} << kRecentFindBits> m_recentFinds{};
    static size_t RecentFindAt(uint32_t id) { return (id * 0x9E3779B1u) >> (32 - kRecentFindBits); }
    // The slot of the last find, where RemoveActor erases; it goes whenever its slot does.
    mutable ActorSlot* m_lastFound = nullptr;
    void RememberFind(uint32_t id, ActorSlot& slot) const {
        m_recentFinds[RecentFindAt(id)] = {id, &slot};
        m_lastFound = &slot;
    }
    // The actor in the slot, read again only when the list has changed since; null past its end.
    CGameActor* SlotActor(ActorSlot& slot) const {
        if (slot.readAt != m_actors.Changes()) ReadSlot(slot);
        return slot.actor;
    }
    void ReadSlot(ActorSlot& slot) const;
    // FindActor past the recent finds: the id's slot in the map, else the walk.
    CGameActor* SearchSlots(uint32_t id) const;
    // FindActor's search when the id's slot no longer holds it (or it has none): back from the slot,
    // then on past it.
    CGameActor* WalkForActor(uint32_t id, std::unordered_map<uint32_t, ActorSlot>::iterator slot) const;
    // Erases the slot, and the last find with it when it is that id's.
    void ForgetSlot(std::unordered_map<uint32_t, ActorSlot>::iterator slot) const;

    // The steps of LoadWorld; false after a failure's error box.
    bool LoadGridAndGround(const C3dWorldRes& map);
    void PlaceModels(const C3dWorldRes& map);
    void SetUpWater(const C3dWorldRes& map);
    // The player's start cell as a world point at height 0 (the origin without an owner).
    Vector3d StartPoint() const;
    void HandOverLoadedModels();
    // The instances of the point's leaf that have volume boxes and entry value 0.
    template <typename F>
    void ForEachSolidInstance(const Vector3d& point, F f);
    // 1 over the grid height, 2 inside a model, else 0.
    int32_t GetHeightOrModelKind(const Vector3d& point);
};

// A map flag of a world; 0 without one.
inline int32_t MapFlagOf(const CWorld* world, MapFlag flag) { return world ? world->m_mapFlags[flag] : 0; }
