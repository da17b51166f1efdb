// CQuadTreeNode: a node of a map's scene quadtree (bounding box, centre, children, model instances).
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "math/vector3d.h"

class ByteReader;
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

    CQuadTreeNode* GetChild(int i) const { return m_children[i].get(); }
    CQuadTreeNode* GetParent() const { return m_parent; }

    Vector3d m_max;
    Vector3d m_min;
    float m_extra[3] = {0, 0, 0};  // kept with the node as stored
    Vector3d m_centre;
    std::vector<C3dModelInstance*> m_instances;
    bool m_changed = true;

private:
    CQuadTreeNode* m_parent = nullptr;
    std::array<std::unique_ptr<CQuadTreeNode>, 4> m_children;
};
