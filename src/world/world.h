// CWorld: the loaded map: its ground, attribute grid, placed scene models and scene quadtree.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "render/vector3d.h"
#include "world/quad_tree.h"

class C3dAttr;
class C3dGround15;
class C3dModelInstance;
class CGameActor;
class CGameObject;
class CItem;
class CPlayer;
class CSkill;

class CWorld {
public:
    CWorld();
    virtual ~CWorld();
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;

    // Places instance in every leaf below node (at depth) whose box it overlaps.
    void QuadTreeInsert(CQuadTreeNode* node, C3dModelInstance* instance, int depth);
    // Rebuilds the tree over the ground and places every model instance in it.
    void BuildQuadTree();

    // The first entry with the id, or null.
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
    // Steps every owned object once; an object whose step ends it goes.
    void ProcessObjects();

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

    std::vector<CGameObject*> m_ownedObjects;  // deleted by the world
    std::vector<CGameActor*> m_actors;         // lookup lists: their objects are owned above
    std::vector<CItem*> m_items;
    std::vector<CSkill*> m_skills;
    CPlayer* m_player = nullptr;
    std::unique_ptr<C3dGround15> m_ground;
    C3dAttr* m_attr = nullptr;  // the resource cache's
    std::vector<std::unique_ptr<C3dModelInstance>> m_instances;
    CQuadTreeNode m_rootNode;
    const CQuadTreeNode* m_storedQuadTree = nullptr;  // the world file's, when it carries one

private:
    // The instances of the point's leaf that have volume boxes and entry value 0.
    template <typename F>
    void ForEachSolidInstance(const Vector3d& point, F f);
    // 1 over the grid height, 2 inside a model, else 0.
    int32_t GetHeightOrModelKind(const Vector3d& point);
};
