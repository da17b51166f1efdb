// The scene quadtree: building the full tree, filling it from a stored one, linking it to the
// map's grids, its height pass and its instance lists.
#include "world/quad_tree.h"

#include <algorithm>

#include "core/byte_reader.h"
#include "core/span_reader.h"
#include "res/altitude_res.h"
#include "world/grid_cell.h"
#include "world/ground15.h"
#include "world/model_instance.h"

// Lays a full four-way tree over the map's x and z and keeps a bounding box in each node. Build
// comes first, because loading, linking and bounds copying walk the children it creates and create
// none themselves. Box heights come from stored data or from ComputeHeights, which needs the grid
// rectangles that linking leaves in the nodes. The flag m_changed steers that pass: linking and
// MarkChanged set it, while CopyBounds and ComputeHeights clear it.
void CQuadTreeNode::Build(int depth) {
    m_centre.x = (m_min.x + m_max.x) * 0.5f;
    m_centre.z = (m_min.z + m_max.z) * 0.5f;
    m_centre.y = 0;
    // The y range starts wide open so that a box test made before the heights are known cannot
    // reject anything on y.
    m_min.y = -999999.0f;
    m_max.y = 999999.0f;
    if (depth >= kMaxDepth) return;
    for (int i = 0; i < 4; ++i) {
        // Every member has its initialiser: this skips only the blanket zeroing before them, which
        // costs more than the rest of building a node.
        auto child = std::make_unique_for_overwrite<CQuadTreeNode>();
        child->m_parent = this;
        // Bit 0 of i selects the high x half and bit 1 the high z half, so i = 2 is low x, high z.
        // FindLeaf computes the same numbering and stored trees rely on it, so the order cannot
        // change in one place alone.
        const bool highX = i & 1, highZ = i & 2;
        child->m_min.x = highX ? m_centre.x : m_min.x;
        child->m_max.x = highX ? m_max.x : m_centre.x;
        child->m_min.z = highZ ? m_centre.z : m_min.z;
        child->m_max.z = highZ ? m_max.z : m_centre.z;
        child->Build(depth + 1);
        m_children[i] = std::move(child);
    }
}

namespace {

// The nodes of a full subtree whose root is at depth.
size_t SubtreeNodes(int depth) {
    // From depth 4 this adds 1 + 4 = 5 nodes, and from kMaxDepth just the leaf itself.
    size_t nodes = 0, level = 1;
    for (int d = depth; d <= CQuadTreeNode::kMaxDepth; ++d, level *= 4) nodes += level;
    return nodes;
}

Vector3d StoredVector(const uint8_t* at) { return {LoadF32(at), LoadF32(at + 4), LoadF32(at + 8)}; }

}  // namespace

bool CQuadTreeNode::Load(ByteReader& in, int depth) {
    // The whole subtree's bytes are checked once; the nodes then read theirs unchecked.
    const uint8_t* at = in.Take(SubtreeNodes(depth) * kStoredNodeBytes);
    // At depth 0 the request is 1365 * 48 = 65520 bytes, and a null result fails the load before
    // any node is overwritten.
    return at && LoadNodes(at, depth);
}

// The cursor is passed by reference, so after a child has read its whole subtree the next sibling
// goes on where it ended.
bool CQuadTreeNode::LoadNodes(const uint8_t*& at, int depth) {
    m_max = StoredVector(at);
    m_min = StoredVector(at + 12);
    m_halfExtent = StoredVector(at + 24);
    m_centre = StoredVector(at + 36);
    at += kStoredNodeBytes;
    if (depth >= kMaxDepth) return true;
    for (auto& child : m_children) {
        // A missing child has to fail the load: its bytes would not be skipped, and later nodes
        // would read the wrong floats. Nodes already read keep their new values.
        if (!child || !child->LoadNodes(at, depth + 1)) return false;
    }
    return true;
}

namespace {

// The inclusive rectangle of grid cells under the node's x and z range.
template <typename ToCell>
void LinkRect(const CQuadTreeNode& node, int32_t rect[4], ToCell toCell) {
    toCell(node.m_min.x, node.m_min.z, rect[0], rect[1]);
    toCell(node.m_max.x, node.m_max.z, rect[2], rect[3]);
}

}  // namespace

void CQuadTreeNode::LinkGround(C3dGround15* ground, int depth) {
    m_changed = true;
    m_ground = ground;
    // Without a ground the old rectangle stays in place, which does no harm because ComputeHeights
    // checks m_ground before using it.
    if (ground) {
        LinkRect(*this, m_groundRect,
                 [&](float x, float z, int32_t& c, int32_t& r) { ground->WorldToCell(x, z, c, r); });
    }
    if (depth >= kMaxDepth) return;
    for (auto& child : m_children)
        if (child) child->LinkGround(ground, depth + 1);
}

void CQuadTreeNode::LinkAttr(C3dAttr* attr, int depth) {
    m_changed = true;
    m_attr = attr;
    if (attr) {
        const auto size = static_cast<float>(attr->m_cellSize);
        LinkRect(*this, m_attrRect, [&](float x, float z, int32_t& c, int32_t& r) {
            c = WorldToGridCell(x, size, attr->m_width / 2);
            r = WorldToGridCell(z, size, attr->m_height / 2);
        });
    }
    if (depth >= kMaxDepth) return;
    for (auto& child : m_children)
        if (child) child->LinkAttr(attr, depth + 1);
}

void CQuadTreeNode::CopyBounds(int depth, const CQuadTreeNode& stored) {
    // With the flag cleared, a later height pass leaves the stored box alone until something marks
    // the node again. Both trees are walked in step, and a child missing from either is skipped.
    m_changed = false;
    m_max = stored.m_max;
    m_min = stored.m_min;
    m_halfExtent = stored.m_halfExtent;
    m_centre = stored.m_centre;
    if (depth >= kMaxDepth) return;
    for (int i = 0; i < 4; ++i)
        if (m_children[i] && stored.m_children[i])
            m_children[i]->CopyBounds(depth + 1, *stored.m_children[i]);
}

void CQuadTreeNode::ComputeHeights(int depth) {
    m_changed = false;
    if (depth < kMaxDepth) {
        for (auto& child : m_children)
            if (child && child->m_changed) child->ComputeHeights(depth + 1);
        // Inner nodes measure nothing themselves; the leaves below push their ranges up through
        // the parent links.
        return;
    }
    // The ranges start inverted, so a missing ground or attribute grid drops out of the min and
    // max below.
    float groundLow = 999999.0f, groundHigh = -999999.0f, attrLow = 999999.0f, attrHigh = -999999.0f;
    const int32_t* g = m_groundRect;
    if (m_ground) m_ground->GetRectHeightRange(g[0], g[1], g[2], g[3], groundLow, groundHigh);
    if (m_attr)
        m_attr->GetHeightRange({m_attrRect[0], m_attrRect[1], m_attrRect[2], m_attrRect[3]}, attrLow,
                               attrHigh);
    float low = std::min(groundLow, attrLow), high = std::max(groundHigh, attrHigh);
    for (const C3dModelInstance* instance : m_instances) {
        low = std::min(low, instance->m_box[1]);
        high = std::max(high, instance->m_box[4]);
    }
    m_min.y = low;
    m_max.y = high;
    // The walk begins at the leaf, whose range was just replaced, and can only widen the
    // ancestors. Centre and half extent are derived again at each step: a range of 10 to 50 gives
    // centre 30 and half extent 20.
    for (CQuadTreeNode* node = this; node; node = node->m_parent) {
        node->m_min.y = std::min(node->m_min.y, low);
        node->m_max.y = std::max(node->m_max.y, high);
        node->m_centre.y = (node->m_min.y + node->m_max.y) * 0.5f;
        node->m_halfExtent.Set(node->m_max.x - node->m_centre.x, node->m_max.y - node->m_centre.y,
                               node->m_max.z - node->m_centre.z);
    }
}

void CQuadTreeNode::MarkChanged() {
    // The marks must reach the root, since ComputeHeights does not descend past an unflagged
    // child.
    for (CQuadTreeNode* node = this; node; node = node->m_parent) node->m_changed = true;
}

void CQuadTreeNode::RemoveInstance(C3dModelInstance* instance, int depth) {
    if (depth < kMaxDepth) {
        // All branches are searched because one instance may be listed in several leaves.
        for (auto& child : m_children)
            if (child) child->RemoveInstance(instance, depth + 1);
        return;
    }
    if (std::erase(m_instances, instance) > 0) MarkChanged();
}

std::vector<C3dModelInstance*>& CQuadTreeNode::FindLeaf(float x, float z) {
    CQuadTreeNode* node = this;
    for (int step = 0; step < kMaxDepth; ++step) {
        // A point exactly on a centre line goes to the high side. Nothing checks the outer bounds,
        // so a point beyond the map ends in a leaf at its edge.
        const int i = (x < node->m_centre.x ? 0 : 1) + (z >= node->m_centre.z ? 2 : 0);
        // A tree without children yields this node's own list, so the returned reference is valid
        // even then.
        if (!node->m_children[i]) break;
        node = node->m_children[i].get();
    }
    return node->m_instances;
}

void CQuadTreeNode::ClearChildren() {
    for (auto& child : m_children) child.reset();
}
