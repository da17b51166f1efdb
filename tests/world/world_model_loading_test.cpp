// Far scene models made on the loading thread, nearest first, handed over to the quadtree tick by
// tick, and cleared with the world.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "res/world_res.h"
#include "support/game_folder.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/world.h"
#include "world/world_fixtures.h"

namespace {

// Runs the world's deferred model loading without the game mode. The fixture builds a ground,
// Place records the placements, and LoadFar queues them by their distance from the origin, starts
// the loading thread and steps the world until the instances have been handed over. The tests then
// read the world's instance list and quadtree directly, or call MakeInstance alone to check one
// placement's set-up.
float Distance(const Vector3d& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }

// A map of 16 x 16 cells of 40 (x and z from -320 to 319) and a box model in its data folder.
class ModelLoading : public testing_support::GameFolderTest {
protected:
    ModelLoading() : m_source(16, 16, 0x00808080, 40.0f) {
        PutData("model/box.rsm", WriteModel(BoxModelFile()));
        m_world.m_ground = std::make_unique<C3dGround15>();
        m_world.m_ground->Build(m_source.res, {0, 1, 0}, {1, 1, 1}, {0, 0, 0});
        m_world.m_mapLight = {{0, 1, 0}, {0.5f, 0.5f, 0.5f}, {0.25f, 0.25f, 0.25f}};
    }

    // Each record has its own allocation, so the returned reference and the pointers LoadFar
    // queues stay valid while the vector grows.
    WorldModelRecord& Place(float x, float z, const char* file = "box.rsm") {
        auto record = std::make_unique<WorldModelRecord>();
        record->fileName = file;
        record->nodeName = "box";
        record->position = {x, 0, z};
        record->scale = {1, 1, 1};
        m_placements.push_back(std::move(record));
        return *m_placements.back();
    }

    // What the loader does with far placements; ticks while the thread works, then once more
    // after it has ended.
    void LoadFar() {
        // One slot for each placement, even one whose model is missing, so m_insertIndex and not
        // the size tells how many have arrived.
        m_world.m_instances.resize(m_placements.size());
        m_world.BuildQuadTree();
        for (const auto& p : m_placements) m_world.m_deferred.emplace_back(Distance(p->position), p.get());
        m_world.StartLoadThread();
        // The tick limit turns a model that never arrives into a failed check instead of an
        // endless loop.
        for (int tick = 0; tick < 100000 && m_world.m_insertIndex < m_made; ++tick) {
            m_world.ProcessObjects();
            std::this_thread::yield();
        }
        // Joining before the last step lets that step pick up whatever the thread finished after
        // the loop's last tick.
        if (m_world.m_loadThread.joinable()) m_world.m_loadThread.join();
        m_world.ProcessObjects();
        m_world.WaitLoadThread();
    }

    // Compares pointers in the one leaf covering the point; an instance may be listed in several
    // leaves.
    bool ListedAt(const C3dModelInstance* instance, float x, float z) {
        const auto& leaf = m_world.m_rootNode.FindLeaf(x, z);
        return std::find(leaf.begin(), leaf.end(), instance) != leaf.end();
    }

    TestGround m_source;
    CWorld m_world;
    std::vector<std::unique_ptr<WorldModelRecord>> m_placements;
    // Set before LoadFar, whose loop ends on it; at 0 the loop does not tick at all.
    int32_t m_made = 0;  // placements expected to become instances
};

}  // namespace

TEST_F(ModelLoading, AThousandFarModelsArriveNearestFirstAndGoWithTheWorld) {
    uint32_t seed = 12345;
    // Unsigned wrap-around and a fixed seed give the same positions on every run, whole numbers
    // from -300 to 299.
    const auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 8 & 0xFFFF; };
    for (int i = 0; i < 998; ++i) Place(float(next() % 600) - 300, float(next() % 600) - 300);
    // The box has half size 1, so it spans x from -1.5 to 0.5 and crosses x = 0.
    Place(-0.5f, 250);        // over the split of two root children
    // At distance 0 nothing is nearer, yet it must leave no gap: the 999 others fill slots 0 to
    // 998.
    Place(0, 0, "none.rsm");  // no such model: skipped
    m_made = 999;
    LoadFar();
    ASSERT_EQ(m_world.m_insertIndex, 999);
    EXPECT_EQ(m_world.m_pending.load(), 0);
    EXPECT_TRUE(m_world.m_deferred.empty());
    float last = 0;
    for (int i = 0; i < 999; ++i) {
        const C3dModelInstance& instance = *m_world.m_instances[i];
        const float d = Distance(instance.m_position);
        // Equal distances are allowed, since positions may repeat or mirror each other.
        EXPECT_GE(d, last) << i;
        last = d;
        EXPECT_TRUE(ListedAt(&instance, instance.m_position.x, instance.m_position.z)) << i;
    }
    const C3dModelInstance* across = nullptr;
    // The other positions are whole numbers, so x = -0.5 picks out this placement alone.
    for (int i = 0; i < 999; ++i)
        if (m_world.m_instances[i]->m_position.x == -0.5f) across = m_world.m_instances[i].get();
    ASSERT_NE(across, nullptr);
    EXPECT_TRUE(ListedAt(across, -3, 250));
    EXPECT_TRUE(ListedAt(across, 2, 250));

    m_world.Clear();
    EXPECT_TRUE(m_world.m_instances.empty());
    EXPECT_EQ(m_world.m_ground, nullptr);
    EXPECT_TRUE(m_world.m_rootNode.FindLeaf(0, 0).empty());
}

TEST_F(ModelLoading, EqualDistancesGoInPlacementOrder) {
    const WorldModelRecord& a = Place(10, 300);
    const WorldModelRecord& b = Place(-10, 300);
    m_made = 2;
    LoadFar();
    // Both lie at the square root of 90100, so the record's address breaks the tie. The heap may
    // hand out addresses in either order, hence the computed expectation.
    const bool aFirst = std::less<const WorldModelRecord*>()(&a, &b);
    EXPECT_EQ(m_world.m_instances[0]->m_position.x, aFirst ? 10.0f : -10.0f);
}

TEST_F(ModelLoading, InstanceSetUpFollowsThePlacement) {
    struct Case {
        float speed, stored;
    };
    for (const Case& c : {Case{0, 0}, Case{3, 1}}) {
        WorldModelRecord& p = Place(5, 5);
        p.animSpeed = c.speed;
        p.blockType = 2;
        p.name = "gate";
        const auto instance = m_world.MakeInstance(p);
        ASSERT_NE(instance, nullptr);
        EXPECT_EQ(instance->m_speed, c.stored);
        EXPECT_EQ(instance->m_entryValue, 2);
        EXPECT_EQ(instance->m_name, "gate");
        EXPECT_EQ(instance->m_volumeBoxes.size(), 0u);
    }
    // A missing model file gives no instance, while a missing node name below still gives one.
    EXPECT_EQ(m_world.MakeInstance(Place(0, 0, "none.rsm")), nullptr);
    WorldModelRecord& unnamed = Place(0, 0);
    unnamed.nodeName = "no such node";
    EXPECT_NE(m_world.MakeInstance(unnamed), nullptr);  // the model's first node stands in
}
