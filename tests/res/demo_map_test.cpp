// The demo data's login map loads from the demo archive under the names the client asks for.
#include <gtest/gtest.h>

#include "core/file.h"
#include "res/altitude_res.h"
#include "res/ground_res.h"
#include "res/world_res.h"
#include "support/test_env.h"

TEST(DemoMap, LoginMapLoadsFromTheArchive) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    C3dWorldRes world;
    C3dAttr attr;
    CGndRes gnd;
    ASSERT_TRUE(world.Load("login.rsw"));
    ASSERT_TRUE(attr.Load(world.m_attrFile.c_str()));
    ASSERT_TRUE(gnd.Load(world.m_groundFile.c_str()));
    g_archiveSet.RemoveAll();
    EXPECT_EQ(attr.m_width * attr.m_cellSize, gnd.m_width * gnd.m_zoom);
    EXPECT_EQ(attr.GetHeight(0, 0), 0.0f);
    EXPECT_TRUE(attr.IsPassable(0, 0));
    EXPECT_NE(world.m_quadTree, nullptr);
}
