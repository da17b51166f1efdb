// Models between the camera and the player: only those that allow it, and only within the ray's
// length, are hidden; the ray aims a little above the player's screen point.
#include <gtest/gtest.h>

#include <memory>

#include "game/see_through.h"
#include "math/picking.h"
#include "world/model_instance.h"
#include "world/model_node.h"
#include "world/quad_tree.h"

namespace {

// A cube of side 4 centred at z on the ray's axis.
std::unique_ptr<C3dModelInstance> CubeAt(float z, int32_t allowsHiding) {
    auto instance = std::make_unique<C3dModelInstance>();
    instance->m_root = std::make_unique<C3dNode>();
    instance->m_bounds.centre = {0, 0, z};
    instance->m_bounds.a[0] = {1, 0, 0};
    instance->m_bounds.a[1] = {0, 1, 0};
    instance->m_bounds.a[2] = {0, 0, 1};
    instance->m_bounds.e[0] = instance->m_bounds.e[1] = instance->m_bounds.e[2] = 2;
    instance->SetSeeThroughEnabled(allowsHiding);
    return instance;
}

TEST(SeeThroughModels, OnlyFlaggedModelsTheRayMeetsWithinItsLengthAreHidden) {
    const auto inFront = CubeAt(10, 1), unflagged = CubeAt(10, 0), behind = CubeAt(50, 1);
    CQuadTreeNode leaf;
    leaf.m_min = {-100, -100, -100};
    leaf.m_max = {100, 100, 100};
    // Listed twice, as an instance spanning two leaves would be.
    leaf.m_instances = {inFront.get(), unflagged.get(), behind.get(), inFront.get()};
    Ray ray;
    ray.direction = {0, 0, 1};
    ray.length = 30;
    HideModelsOnRay(leaf, ray);
    EXPECT_EQ(inFront->m_root->m_seeThrough, 1);
    EXPECT_EQ(unflagged->m_root->m_seeThrough, 0);
    EXPECT_EQ(behind->m_root->m_seeThrough, 0);
}

TEST(SeeThroughModels, TheRayAimsTwentyThreeRowsOf480AboveThePlayer) {
    EXPECT_EQ(SeeThroughScreenY(300, 600), 271);
    EXPECT_EQ(SeeThroughScreenY(300, 480), 277);
}

}  // namespace
