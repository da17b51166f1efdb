// CQuadTreeNode: a node of a map's scene quadtree (bounding box, centre, children, model instances
// and the ground and attribute cells under it).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "math/vector3d.h"

class ByteReader;
class C3dAttr;
class C3dGround15;
class C3dModelInstance;

class CQuadTreeNode {
public:
    // A full tree is 5 levels below the root: 1 + 4 + 16 + 64 + 256 + 1024 = 1365 nodes.
    static constexpr int kMaxDepth = 5;
    static constexpr int kFullTreeNodes = 1365;
    static constexpr int kStoredNodeBytes = 48;

    CQuadTreeNode() = default;
    CQuadTreeNode(const CQuadTreeNode&) = delete;
    CQuadTreeNode& operator=(const CQuadTreeNode&) = delete;

    // Centres the node in x and z, opens its y range, and below kMaxDepth creates and builds four
    // children: (low x, low z), (high x, low z), (low x, high z), (high x, high z).
    void Build(int depth);
    // Fills the node, then its children depth first, from twelve floats per node; the tree must
    // have been built. False when the bytes run out before the last node.
    bool Load(ByteReader& in, int depth);
    // Give every node of the subtree its inclusive cell rectangle on the grid.
    void LinkGround(C3dGround15* ground, int depth);
    void LinkAttr(C3dAttr* attr, int depth);
    // Takes the boxes of the node at the same place in a stored tree.
    void CopyBounds(int depth, const CQuadTreeNode& stored);
    void ComputeHeights(int depth);
    void RemoveInstance(C3dModelInstance* instance, int depth);
    // The instances of the leaf that holds (x, z).
    std::vector<C3dModelInstance*>& FindLeaf(float x, float z);
    // Marks this node and every ancestor for a new height pass.
    void MarkChanged();
    // Deletes the four subtrees.
    void ClearChildren();

    CQuadTreeNode* GetChild(int i) const { return m_children[i].get(); }
    CQuadTreeNode* GetParent() const { return m_parent; }

    Vector3d m_max;
    Vector3d m_min;
    Vector3d m_centre;
    Vector3d m_halfExtent;
    bool m_changed = true;
    std::vector<C3dModelInstance*> m_instances;  // leaves only; the world owns them
    C3dGround15* m_ground = nullptr;
    int32_t m_groundRect[4] = {0, 0, 0, 0};  // x0, y0, x1, y1
    C3dAttr* m_attr = nullptr;
    int32_t m_attrRect[4] = {0, 0, 0, 0};

private:
    // Load after the bytes are checked: at moves past each node read.
    bool LoadNodes(const uint8_t*& at, int depth);

    CQuadTreeNode* m_parent = nullptr;
    std::array<std::unique_ptr<CQuadTreeNode>, 4> m_children;
};
