// The demo data's login map names scene models that load from the demo archive.
#include <gtest/gtest.h>

#include "core/file.h"
#include "res/model_res.h"
#include "res/world_res.h"
#include "support/test_env.h"

TEST(DemoModel, LoginMapModelsLoadFromTheArchive) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    C3dWorldRes world;
    ASSERT_TRUE(world.Load("login.rsw"));
    ASSERT_FALSE(world.m_models.empty());
    for (const auto& record : world.m_models) {
        SCOPED_TRACE(record->fileName);
        C3dModelRes model;
        ASSERT_TRUE(model.Load(("model\\" + record->fileName).c_str()));
        ASSERT_NE(model.FindNode(record->nodeName), nullptr);
        for (const auto& node : model.m_nodes) EXPECT_FALSE(node->m_mesh.m_faces.empty());
    }
    g_archiveSet.RemoveAll();
}
