// The world's cell and point queries on its attribute grid and placed models.
#include <gtest/gtest.h>

#include <cmath>

#include "res/altitude_res.h"
#include "res/model_res.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/world.h"
#include "world/world_fixtures.h"

namespace {

// A 100 x 100 attribute grid of cell size 5 (x and z from -250 to 250) at height 0.
class WorldQuery : public testing::Test {
protected:
    WorldQuery() {
        m_attr.SetSize(100, 100);
        m_world.m_attr = &m_attr;
    }

    C3dAttr m_attr;
    CWorld m_world;
};

}  // namespace

TEST_F(WorldQuery, CellsOfPointsTruncateTowardZero) {
    struct Case {
        float x, z;
        int32_t cellX, cellY;
    };
    const Case cases[] = {{-3, 3, 50, 50},
                          {-5.5f, 7.9f, 49, 51},
                          {-250, 249, 0, 99},
                          {NAN, 0, -1, 50},
                          {INFINITY, -1e20f, -1, -1}};
    for (const Case& c : cases) {
        int32_t x, y;
        m_world.GetCellOfPoint(c.x, c.z, x, y);
        EXPECT_EQ(x, c.cellX) << c.x;
        EXPECT_EQ(y, c.cellY) << c.z;
    }
    float x, z;
    m_world.GetCellCorner(51, 49, x, z);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(z, -5.0f);
    m_world.GetPointOfFineCell(50.5f, 49.25f, x, z);
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FLOAT_EQ(z, -3.75f);

    CWorld empty;
    int32_t cx, cy;
    empty.GetCellOfPoint(0, 0, cx, cy);
    EXPECT_EQ(cx, -1);
}

TEST_F(WorldQuery, NudgesOverTheNearerEdgeUnlessThatCellIsBlocked) {
    // 1 from the lower x edge of its cell, 2 from the lower z edge.
    Vector3d p{11, 4, 12};
    m_world.NudgeAcrossCellEdge(p);
    EXPECT_FLOAT_EQ(p.x, 9.5f);
    EXPECT_EQ(p.z, 12.0f);
    EXPECT_EQ(p.y, 4.0f);
    // The cell beyond that x edge is blocked: the point goes over the z edge instead.
    m_attr.GetCell(51, 52)->type = 1;
    p = {11, 4, 12};
    m_world.NudgeAcrossCellEdge(p);
    EXPECT_EQ(p.x, 11.0f);
    EXPECT_FLOAT_EQ(p.z, 9.5f);
}

TEST_F(WorldQuery, PointKindsAndHeightsWithAModel) {
    TestGround source(4, 4);
    m_world.m_ground = std::make_unique<C3dGround15>();
    m_world.m_ground->Build(source.res, {0, 1, 0}, {1, 1, 1}, {0, 0, 0});
    C3dModelRes model;
    ASSERT_TRUE(ParseModel(model, BoxModelFile()));
    auto instance = std::make_unique<C3dModelInstance>();
    ModelBox box;
    box.size = {2, 2, 2};
    instance->CopyVolumeBoxes({box});
    instance->SetPosition(0, 0, 0);
    instance->SetModel(model);  // the box spans x and z from -2 to 2, y from -3 to 1
    m_world.m_instances.push_back(std::move(instance));
    m_world.BuildQuadTree();
    m_attr.GetCell(60, 60)->type = 3;

    struct Case {
        Vector3d p;
        int32_t kind, kindIgnoringCell;
    };
    const Case cases[] = {
        {{0.5f, -1, 0.5f}, 2, 2},    // inside the model
        {{0.5f, 0.5f, 0.5f}, 1, 1},  // below the ground (heights grow downwards)
        {{30, -1, 30}, 0, 0},        // above open ground
        {{52, -1, 52}, 5, 0},        // on a cell of type 3
    };
    for (const Case& c : cases) {
        EXPECT_EQ(m_world.GetPointKind(c.p), c.kind) << c.p.x;
        EXPECT_EQ(m_world.GetPointKindIgnoringCell(c.p), c.kindIgnoringCell) << c.p.x;
    }
    EXPECT_FLOAT_EQ(m_world.GetHeightAt({0.5f, -10, 0.5f}), -3.0f);  // the model's top
    EXPECT_EQ(m_world.GetHeightAt({30, -10, 30}), 0.0f);
    Vector3d inside{1.5f, -1, 0.2f};
    m_world.PushOutOfModels(inside);
    EXPECT_FLOAT_EQ(inside.x, 2.5f);
    m_world.m_instances.front()->m_entryValue = 1;  // such models take no part
    EXPECT_EQ(m_world.GetPointKind({0.5f, -1, 0.5f}), 0);
}
