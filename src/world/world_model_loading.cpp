// CWorld's scene models: the instance set-up, the loading thread for far placements and the
// hand-over of its instances to the quadtree.
#include <algorithm>
#include <functional>
#include <system_error>

#include "res/model_res.h"
#include "res/resource_cache.h"
#include "res/world_res.h"
#include "world/load_trace.h"
#include "world/model_instance.h"
#include "world/quad_tree_query.h"
#include "world/world.h"

std::unique_ptr<C3dModelInstance> CWorld::MakeInstance(const WorldModelRecord& placement) const {
    auto* model = dynamic_cast<C3dModelRes*>(CResourceCache::GetInstance().Get(placement.fileName.c_str()));
    if (!model) {
        TraceLoad("%s model not found.", placement.fileName);
        return nullptr;
    }
    // A node name the model lacks is no failure while the model has a first node. Only a model
    // with neither gives null, and the callers then skip the placement without using up a slot.
    if (!model->FindNode(placement.nodeName) && (model->m_nodes.empty() || !model->m_nodes.front())) {
        TraceLoad("%s model has no node.", placement.fileName);
        return nullptr;
    }
    auto instance = std::make_unique<C3dModelInstance>();
    instance->SetAnimSpeed(placement.animSpeed);
    instance->CopyVolumeBoxes(model->m_boxes);
    instance->SetPosition(placement.position.x, placement.position.y, placement.position.z);
    instance->SetRotation(placement.rotation.x, placement.rotation.y, placement.rotation.z);
    instance->SetScale(placement.scale.x, placement.scale.y, placement.scale.z);
    instance->SetModel(*model);
    instance->SetEntryValue(placement.blockType);
    instance->SetSeeThroughEnabled(0);
    instance->m_name = placement.name;
    instance->ApplyLighting(m_mapLight.direction, m_mapLight.diffuse, m_mapLight.ambient, m_ground.get());
    return instance;
}

void CWorld::AddLoadedModel(std::unique_ptr<C3dModelInstance> instance) {
    if (m_instanceCount >= m_instances.size()) return;  // every placement has its slot
    m_instances[m_instanceCount++] = std::move(instance);
    // The slot is written before this release add, and HandOverLoadedModels reads the count with
    // acquire, so every slot the count covers is complete when the main thread reads it.
    m_pending.fetch_add(1, std::memory_order_release);
}

int32_t CWorld::LazyModelThread(CWorld* world) {
    // By distance, then by placement, nearest first.
    std::sort(world->m_deferred.begin(), world->m_deferred.end(), [](const auto& a, const auto& b) {
        // The sort needs distances that compare consistently. PlaceModels defers on distance >
        // 200, which is false for NaN, so no NaN gets in here.
        if (a.first != b.first) return a.first < b.first;
        return std::less<const WorldModelRecord*>()(a.second, b.second);
    });
    for (const auto& [distance, placement] : world->m_deferred) {
        if (auto instance = world->MakeInstance(*placement)) {
            world->AddLoadedModel(std::move(instance));
            std::this_thread::yield();
        }
    }
    TraceLoad("Load Model :: Lazy Model Load Complete");
    return 0;
}

void CWorld::StartLoadThread() {
    try {
        m_loadThread = std::thread(&CWorld::LazyModelThread, this);
    } catch (const std::system_error&) {
        TraceLoad("Error Creating Thread.");
        LazyModelThread(this);
        // The loop has already ended on this path, so the list can go at once; with a thread
        // running it must stay until WaitLoadThread. The instances made here still wait for
        // HandOverLoadedModels.
        m_deferred.clear();
    }
}

void CWorld::WaitLoadThread() {
    // The join comes first because the thread walks m_deferred and adds to m_pending until it
    // ends.
    if (m_loadThread.joinable()) m_loadThread.join();
    m_deferred.clear();
    m_pending.store(0);
}

void CWorld::HandOverLoadedModels() {
    // Instances published during the loop wait for the next call. With m_insertIndex 40 and a
    // count of 3, slots 40 to 42 are placed and the index ends at 43.
    const int32_t n = m_pending.load(std::memory_order_acquire);
    for (int32_t k = 0; k < n; ++k) {
        C3dModelInstance* instance = m_instances[static_cast<size_t>(m_insertIndex)].get();
        for (int i = 0; i < 4; ++i) {
            CQuadTreeNode* child = m_rootNode.GetChild(i);
            if (child && BoxOverlapsOrientedBox(child->m_min, child->m_max, instance->m_bounds))
                QuadTreeInsert(child, instance, 1);
        }
        // Subtracting one at a time keeps what the loading thread adds meanwhile; storing 0 would
        // lose those instances.
        m_pending.fetch_sub(1, std::memory_order_relaxed);
        ++m_insertIndex;
    }
}
