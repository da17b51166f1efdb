// CWorld: its construction and the scene quadtree it builds and fills.
#include "world/world.h"

#include "actor/game_object.h"
#include "render/texture_cache.h"
#include "res/resource_cache.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/quad_tree_query.h"

namespace {

// Builds the scene tree and tears the world down. BuildQuadTree creates the nodes, sorts the
// instances into leaves, links the grids and only then settles the heights. The leaves hold plain
// pointers to instances that the world owns.
bool Overlaps(const CQuadTreeNode& node, const C3dModelInstance& instance) {
    return BoxOverlapsOrientedBox(node.m_min, node.m_max, instance.m_bounds);
}

}  // namespace

CWorld::CWorld() = default;

// Whatever the game mode left is freed with the world, after the loading thread.
CWorld::~CWorld() {
    WaitLoadThread();
    for (CGameObject* object : m_ownedObjects) delete object;
}

void CWorld::Clear() {
    // The loading thread fills instance slots, so it must end before they are freed.
    WaitLoadThread();
    // The tree goes before the instances and the ground, since its nodes point to both.
    m_rootNode.ClearChildren();
    ClearObjects();
    m_instances.clear();
    m_instanceCount = 0;
    m_insertIndex = 0;
    m_ground.reset();
    m_loaded = false;
    CResourceCache::GetInstance().PurgeExpired();
    g_textureCache.PurgeUnused();
}

void CWorld::QuadTreeInsert(CQuadTreeNode* node, C3dModelInstance* instance, int depth) {
    if (depth >= CQuadTreeNode::kMaxDepth || !node->GetChild(0)) {
        node->m_instances.push_back(instance);
        node->MarkChanged();
        return;
    }
    for (int i = 0; i < 4; ++i) {
        CQuadTreeNode* child = node->GetChild(i);
        // An instance that overlaps several children is added under each of them.
        if (child && Overlaps(*child, *instance)) QuadTreeInsert(child, instance, depth + 1);
    }
}

void CWorld::BuildQuadTree() {
    m_rootNode.ClearChildren();
    const float w = m_ground ? static_cast<float>(m_ground->m_width) : 0.0f;
    const float h = m_ground ? static_cast<float>(m_ground->m_height) : 0.0f;
    const float s = m_ground ? m_ground->m_zoom : 0.0f;
    m_rootNode.m_min.x = -w * s * 0.5f;
    // The map is centred on the origin: width 200 and zoom 10 give x from -1000 to 999. The 1
    // taken off keeps the far edge short of the grid's end.
    m_rootNode.m_max.x = w * s * 0.5f - 1;
    m_rootNode.m_min.z = -h * s * 0.5f;
    m_rootNode.m_max.z = h * s * 0.5f - 1;
    m_rootNode.Build(0);
    for (const auto& instance : m_instances) {
        if (!instance) continue;  // a slot the loading thread has yet to fill
        for (int i = 0; i < 4; ++i) {
            CQuadTreeNode* child = m_rootNode.GetChild(i);
            if (Overlaps(*child, *instance)) QuadTreeInsert(child, instance.get(), 1);
        }
    }
    m_rootNode.LinkGround(m_ground.get(), 0);
    m_rootNode.LinkAttr(m_attr, 0);
    if (m_storedQuadTree) {
        // The stored boxes replace the computed ones after insertion, so the leaf lists still
        // follow the computed boxes.
        m_rootNode.CopyBounds(0, *m_storedQuadTree);
        return;
    }
    // The pass starts at the root's children, so the root's flag is cleared by hand; the leaves
    // still update its box through their parent links.
    m_rootNode.m_changed = false;
    for (int i = 0; i < 4; ++i) {
        CQuadTreeNode* child = m_rootNode.GetChild(i);
        if (child->m_changed) child->ComputeHeights(1);
    }
}
