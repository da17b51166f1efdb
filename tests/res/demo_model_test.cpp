// The demo data's login map names scene models that load from the demo archive.
#include <gtest/gtest.h>

#include <algorithm>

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
        SCOPED_TRACE(record.fileName);
        C3dModelRes model;
        ASSERT_TRUE(model.Load(("model\\" + record.fileName).c_str()));
        ASSERT_NE(model.FindNode(record.nodeName), nullptr);
        for (const auto& node : model.m_nodes) EXPECT_FALSE(node->m_mesh.m_faces.empty());
    }
    g_archiveSet.RemoveAll();
}

// A face in a model's base plane lies in the ground's plane where the model stands, and the two
// take turns winning the depth test from frame to frame.
TEST(DemoModel, NoFaceOfTheDemoFieldsModelsLiesInTheGroundPlane) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    C3dWorldRes world;
    ASSERT_TRUE(world.Load("demo_field.rsw"));
    ASSERT_FALSE(world.m_models.empty());
    C3dModelRes model;
    ASSERT_TRUE(model.Load(("model\\" + world.m_models.front().fileName).c_str()));
    for (const auto& node : model.m_nodes) {
        const auto& vertices = node->m_mesh.m_vertices;
        ASSERT_FALSE(vertices.empty());
        // Heights grow downward: the base is the largest y.
        const float base =
            std::max_element(vertices.begin(), vertices.end(), [](const auto& a, const auto& b) {
                return a.y < b.y;
            })->y;
        for (const auto& face : node->m_mesh.m_faces) {
            const bool flat = std::all_of(std::begin(face.vertex), std::end(face.vertex),
                                          [&](uint16_t v) { return vertices[v].y == base; });
            EXPECT_FALSE(flat) << node->m_name;
        }
    }
    g_archiveSet.RemoveAll();
}
