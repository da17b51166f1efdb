// CWorld: the loaded map: its ground, attribute grid, placed scene models and scene quadtree.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "world/quad_tree.h"

class C3dAttr;
class C3dGround15;
class C3dModelInstance;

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

    std::unique_ptr<C3dGround15> m_ground;
    C3dAttr* m_attr = nullptr;  // the resource cache's
    std::vector<std::unique_ptr<C3dModelInstance>> m_instances;
    CQuadTreeNode m_rootNode;
    const CQuadTreeNode* m_storedQuadTree = nullptr;  // the world file's, when it carries one
};
