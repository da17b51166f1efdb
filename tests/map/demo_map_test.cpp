// The demo data's login map loads from the demo archive under the names the client asks for.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/file.h"
#include "res/altitude_res.h"
#include "res/ground_res.h"
#include "res/world_res.h"

TEST(DemoMap, LoginMapLoadsFromTheArchive) {
    const char* demo = std::getenv("QN_DEMO_DIR");
    ASSERT_NE(demo, nullptr);
    ASSERT_TRUE(g_archiveSet.AddPak(std::string(demo) + "/data.dpf"));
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
