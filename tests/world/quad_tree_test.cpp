// The scene quadtree: insertion and removal across leaves, stored and computed bounds, the box
// overlap test and rays.
#include <gtest/gtest.h>

#include <cmath>

#include "math/picking.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/quad_tree_query.h"
#include "world/world.h"
#include "world/world_fixtures.h"

namespace {

// Builds a box along the world axes. The value e is a half size, so Box({12, 5, 5}, 2) runs from x
// = 10 to x = 14.
OrientedBox Box(Vector3d centre, float e) {
    OrientedBox box;
    box.centre = centre;
    for (int i = 0; i < 3; ++i) box.e[i] = e;
    box.a[0] = {1, 0, 0}, box.a[1] = {0, 1, 0}, box.a[2] = {0, 0, 1};
    return box;
}

// A world over a flat 64 x 64 ground at height -7 (x and z from -320 to 319), without models.
class QuadTree : public testing::Test {
protected:
    QuadTree() : m_source(64, 64) {
        for (GndCube& cube : m_source.res.m_cubes) cube.h[0] = cube.h[1] = cube.h[2] = cube.h[3] = -7;
        m_world.m_ground = std::make_unique<C3dGround15>();
        m_world.m_ground->Build(m_source.res, kUp, kHalf, kQuarter);
    }

    // An instance whose oriented box is given directly.
    C3dModelInstance* Add(const OrientedBox& bounds, float low = 0, float high = 0) {
        // The world owns the instance, and the returned pointer is borrowed from it. Joining
        // m_instances puts nothing in the tree by itself: a test either adds before BuildQuadTree
        // or calls QuadTreeInsert afterwards.
        auto instance = std::make_unique<C3dModelInstance>();
        // Only the OrientedBox part of m_bounds is assigned; anything else it holds stays as
        // constructed.
        static_cast<OrientedBox&>(instance->m_bounds) = bounds;
        instance->m_box[1] = low;
        instance->m_box[4] = high;
        m_world.m_instances.push_back(std::move(instance));
        return m_world.m_instances.back().get();
    }

    // Counts entries rather than distinct leaves: an instance listed twice in one leaf counts
    // twice, which the insertion test relies on.
    int CountLeavesHolding(const C3dModelInstance* instance) {
        int count = 0;
        ForEachLeaf(&m_world.m_rootNode, [&](CQuadTreeNode& leaf) {
            count += static_cast<int>(std::count(leaf.m_instances.begin(), leaf.m_instances.end(), instance));
        });
        return count;
    }

    // A node without a first child is taken for a leaf, so a node must have all four children or
    // none. The callback is copied at every level, so it has to keep its results through reference
    // captures.
    template <typename F>
    static void ForEachLeaf(CQuadTreeNode* node, F f) {
        if (!node->GetChild(0)) return f(*node);
        for (int i = 0; i < 4; ++i) ForEachLeaf(node->GetChild(i), f);
    }

    // Declared before m_world and so destroyed after it: the source outlives the ground built from
    // it.
    TestGround m_source;
    CWorld m_world;
};

}  // namespace

TEST_F(QuadTree, AnInstanceOverSeveralLeavesIsListedAndRemovedInEach) {
    m_world.BuildQuadTree();
    // The root splits at -0.5 in x and z; leaves are about 20 wide and, after the build, as high as
    // the ground (-7), so later boxes must reach that height.
    C3dModelInstance* across = Add(Box({-0.5f, -7, -0.5f}, 3));
    // Spans 209 to 211 in x and z, inside the single leaf that runs from about 199.2 to 219.2.
    C3dModelInstance* apart = Add(Box({210, -7, 210}, 1));
    // Same place as the one before, but its heights of 9 to 11 miss the flat leaf at -7, so no
    // leaf takes it.
    C3dModelInstance* above = Add(Box({210, 10, 210}, 1));
    m_world.QuadTreeInsert(&m_world.m_rootNode, across, 0);
    m_world.QuadTreeInsert(&m_world.m_rootNode, apart, 0);
    // Root child 0 holds just one of the four leaves around the split, and insertion does not look
    // for an earlier entry. That leaf now lists the instance twice: 4 + 1 = 5.
    m_world.QuadTreeInsert(m_world.m_rootNode.GetChild(0), across, 1);  // again, from a root child
    EXPECT_EQ(CountLeavesHolding(across), 5);
    EXPECT_EQ(CountLeavesHolding(apart), 1);
    m_world.QuadTreeInsert(&m_world.m_rootNode, above, 0);
    EXPECT_EQ(CountLeavesHolding(above), 0);
    for (const auto& p : {std::pair{-2.0f, -2.0f}, {2.0f, -2.0f}, {-2.0f, 2.0f}, {2.0f, 2.0f}}) {
        const auto& leaf = m_world.m_rootNode.FindLeaf(p.first, p.second);
        EXPECT_NE(std::find(leaf.begin(), leaf.end(), across), leaf.end()) << p.first << "," << p.second;
    }
    EXPECT_TRUE(m_world.m_rootNode.FindLeaf(100, -100).empty());
    EXPECT_TRUE(m_world.m_rootNode.m_changed);

    // One call from the root has to clear every leaf, including both entries in the leaf that
    // lists the instance twice.
    m_world.m_rootNode.RemoveInstance(across, 0);
    EXPECT_EQ(CountLeavesHolding(across), 0);
    EXPECT_EQ(CountLeavesHolding(apart), 1);
}

TEST_F(QuadTree, HeightsComputedInLeavesOnly) {
    // The two bounds differ on purpose: the oriented box covers heights -2 to 2, while m_box gives
    // -20 to 3. The leaf heights checked below can only come from m_box.
    Add(Box({-300, 0, -300}, 2), -20, 3);
    m_world.BuildQuadTree();
    const CQuadTreeNode& root = m_world.m_rootNode;
    // Nodes above the leaves keep this huge height range, so height rules nothing out until a leaf
    // is reached.
    EXPECT_EQ(root.m_min.y, -999999.0f);
    EXPECT_EQ(root.GetChild(0)->GetChild(0)->m_max.y, 999999.0f);
    EXPECT_FALSE(root.m_changed);
    const CQuadTreeNode* plain = nullptr;
    const CQuadTreeNode* withModel = nullptr;
    ForEachLeaf(&m_world.m_rootNode, [&](CQuadTreeNode& leaf) {
        EXPECT_FALSE(leaf.m_changed);
        if (leaf.m_instances.empty() && !plain) plain = &leaf;
        if (!leaf.m_instances.empty()) withModel = &leaf;
    });
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(withModel, nullptr);
    EXPECT_EQ(plain->m_min.y, -7.0f);
    EXPECT_EQ(plain->m_max.y, -7.0f);
    EXPECT_EQ(plain->m_centre.y, -7.0f);
    // The leaf's range joins the ground at -7 with the model's -20 to 3, giving -20 to 3 and a
    // half extent of 23 / 2 = 11.5.
    EXPECT_EQ(withModel->m_min.y, -20.0f);
    EXPECT_EQ(withModel->m_max.y, 3.0f);
    EXPECT_FLOAT_EQ(withModel->m_halfExtent.y, 11.5f);
    EXPECT_FLOAT_EQ(withModel->m_halfExtent.x, withModel->m_max.x - withModel->m_centre.x);
    // Each leaf covers more than one ground cell, so the ground gives its heights.
    EXPECT_GE(withModel->m_groundRect[2] - withModel->m_groundRect[0], 1);
}

TEST_F(QuadTree, StoredBoundsAreCopied) {
    CQuadTreeNode stored;
    // The x and z bounds must be set before Build, which divides them among the children. 64
    // differs from the ground's own 319, so the root's bounds show which source was used.
    stored.m_min.x = stored.m_min.z = -64;
    stored.m_max.x = stored.m_max.z = 64;
    stored.Build(0);
    // Heights that the flat ground at -7 could not produce, so finding them in the world's tree
    // proves a copy.
    stored.GetChild(3)->GetChild(2)->m_max.y = 42;
    stored.GetChild(3)->m_halfExtent.y = 5;
    m_world.m_storedQuadTree = &stored;
    m_world.BuildQuadTree();
    const CQuadTreeNode& root = m_world.m_rootNode;
    EXPECT_EQ(root.m_max.x, 64.0f);
    EXPECT_EQ(root.GetChild(3)->GetChild(2)->m_max.y, 42.0f);
    EXPECT_EQ(root.GetChild(3)->m_halfExtent.y, 5.0f);
    EXPECT_FALSE(root.GetChild(3)->GetChild(2)->m_changed);
}

TEST(QuadTreeGeometry, BoxOverlapsOrientedBox) {
    const Vector3d low{0, 0, 0}, high{10, 10, 10};
    OrientedBox turned = Box({13, 5, 13}, 2);
    const float r = std::sqrt(0.5f);
    // With r = sqrt(0.5) the turned axes keep length 1 and stay perpendicular. The box then
    // reaches 2 * sqrt(2), about 2.83, along x and starts at 10.17, just short of the face at 10.
    turned.a[0] = {r, 0, r}, turned.a[2] = {-r, 0, r};  // 45 degrees about y
    struct Case {
        OrientedBox box;
        bool overlaps;
        const char* what;
    };
    // Shared faces count as overlap: 12 - 2 = 10 touches, while 12.5 - 2 = 10.5 is apart.
    const Case cases[] = {
        {Box({5, 5, 5}, 1), true, "inside"},
        {Box({12, 5, 5}, 2), true, "touching a face"},
        {Box({12.5f, 5, 5}, 2), false, "apart along x"},
        {Box({5, -3, 5}, 2), false, "below"},
        {turned, false, "a turned box off the corner"},
        {Box({13, 5, 13}, 3.5f), true, "the same box unturned reaches the corner"},
    };
    for (const Case& c : cases) EXPECT_EQ(BoxOverlapsOrientedBox(low, high, c.box), c.overlaps) << c.what;
}

TEST(QuadTreeGeometry, RaysAgainstBoxes) {
    const Vector3d low{0, 0, 0}, high{10, 10, 10};
    struct Case {
        Vector3d origin, direction;
        float length;
        bool hits;
        const char* what;
    };
    // For an axis the ray does not move along, the limit is 0.7 * 5 = 3.5 from the centre at 5, so
    // y = 8.4 hits and 8.6 misses. The short ray gets only from x = -5 to -1, before the face at
    // 0.
    const Case cases[] = {
        {{-5, 5, 5}, {1, 0, 0}, 999999, true, "straight through"},
        {{-5, 8.4f, 5}, {1, 0, 0}, 999999, true, "parallel within seven tenths"},
        {{-5, 8.6f, 5}, {1, 0, 0}, 999999, false, "parallel inside the box but beyond seven tenths"},
        {{5, 5, 5}, {0.3f, 1, 0.2f}, 999999, true, "from inside"},
        {{-5, 5, 5}, {1, 0.1f, 0}, 4, false, "too short"},
        {{-5, 5, 5}, {-1, 0.1f, 0}, 999999, false, "pointing away"},
        {{-5, -5, -5}, {1, 1, 1}, 999999, true, "diagonal"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RayHitsBox(c.origin, c.direction, c.length, low, high), c.hits) << c.what;
}

TEST_F(QuadTree, RayQueriesCollectTheLeavesOnTheWay) {
    m_world.BuildQuadTree();
    Ray down;
    // A ray along an axis meets a box only within seven tenths of its half extent from the centre,
    // at every level: (-110, -110) lies so in its leaf and each box above it, (-315, -315) does not.
    down.origin = {-110, -100, -110};
    // Smaller y is higher here, so +y leads down from -100 to the ground at -7.
    down.direction = {0, 1, 0};
    CQuadTreeRayQuery query;
    query.FromRay(down, &m_world.m_rootNode);
    ASSERT_EQ(query.m_leaves.size(), 1u);
    // FindLeaf returns the leaf's own list, so equal addresses mean the same leaf.
    EXPECT_EQ(&query.m_leaves[0]->m_instances, &m_world.m_rootNode.FindLeaf(-110, -110));
    // -315 is 314.5 from the root's centre at -0.5, beyond 0.7 * 319.5, about 223.7, so the root
    // box already refuses the ray.
    down.origin = {-315, -100, -315};
    CQuadTreeRayQuery corner;
    corner.FromRay(down, &m_world.m_rootNode);
    EXPECT_TRUE(corner.m_leaves.empty());

    Ray along;
    along.origin = {-330, -7, -315};
    // The slight z slope keeps the seven tenths rule off that axis, and over the whole ground it
    // drifts less than 0.1, staying in the first row. The y direction is zero, so the origin must
    // lie exactly at the flat leaves' height of -7.
    along.direction = {1, 0, 0.0001f};
    CQuadTreeRayQuery row;
    row.FromRay(along, &m_world.m_rootNode);
    EXPECT_EQ(row.m_leaves.size(), 32u);  // every leaf of the first row
    // Origin, direction, then length. 50 units from x = -330 end at -280, just past the second
    // leaf's edge at -280.06, so a third leaf is met.
    const float record[7] = {-330, -7, -315, 1, 0, 0.0001f, 50};
    CQuadTreeRayQuery shorter;
    shorter.FromRecord(record, &m_world.m_rootNode);
    EXPECT_EQ(shorter.m_leaves.size(), 3u);
}
