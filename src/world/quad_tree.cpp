// The scene quadtree: building the full tree and filling it from a stored one.
#include "world/quad_tree.h"

#include "core/byte_reader.h"

void CQuadTreeNode::Build(int depth) {
    m_centre.x = (m_min.x + m_max.x) * 0.5f;
    m_centre.z = (m_min.z + m_max.z) * 0.5f;
    m_centre.y = 0;
    m_min.y = -999999.0f;
    m_max.y = 999999.0f;
    if (depth >= kMaxDepth) return;
    for (int i = 0; i < 4; ++i) {
        auto child = std::make_unique<CQuadTreeNode>();
        child->m_parent = this;
        const bool highX = i & 1, highZ = i & 2;
        child->m_min.x = highX ? m_centre.x : m_min.x;
        child->m_max.x = highX ? m_max.x : m_centre.x;
        child->m_min.z = highZ ? m_centre.z : m_min.z;
        child->m_max.z = highZ ? m_max.z : m_centre.z;
        child->Build(depth + 1);
        m_children[i] = std::move(child);
    }
}

bool CQuadTreeNode::Load(ByteReader& in, int depth) {
    float f[12];
    for (float& value : f) value = in.F32();
    if (!in.Ok()) return false;
    m_max.Set(f[0], f[1], f[2]);
    m_min.Set(f[3], f[4], f[5]);
    for (int i = 0; i < 3; ++i) m_extra[i] = f[6 + i];
    m_centre.Set(f[9], f[10], f[11]);
    if (depth >= kMaxDepth) return true;
    for (auto& child : m_children) {
        if (!child || !child->Load(in, depth + 1)) return false;
    }
    return true;
}
