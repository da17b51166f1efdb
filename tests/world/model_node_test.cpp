// Scene-model nodes: the tree from the resource, lighting by shade type, ground light and drawing.
#include <gtest/gtest.h>

#include "actor/darkness_flag.h"
#include "effect/weather_mgr.h"
#include "render/scene_renderer.h"
#include "res/model_res.h"
#include "support/kept_values.h"
#include "support/log_capture.h"
#include "world/ground15.h"
#include "world/model_instance.h"
#include "world/world_fixtures.h"

namespace {

// Draws into a renderer without a device and reads back what a node appended.
class ModelNode : public testing::Test {
protected:
    ModelNode() : m_renderer(0, nullptr) {
        m_kept.Keep(g_weatherMgr, DarknessFlag, g_sceneRendererState.lightMapOn);
        m_renderer.SetScreenSize(256, 192);
        m_kept.Keep(g_sceneRendererState.renderer) = &m_renderer;
        EXPECT_TRUE(ParseModel(m_model, BoxModelFile()));
        m_instance.SetModel(m_model);
        m_view.MakeTranslation(0, 0, 20);
    }

    // The vertices the node drew (the tail of its area stays zero). A box stays well inside the
    // pool's first reservation, so the pool does not move while it draws.
    std::vector<TLVertex> Draw(bool mirrored, bool clip = false, const Matrix* view = nullptr) {
        const TLVertex* begin = m_renderer.AllocVertices(0);
        m_instance.m_root->Render(view ? *view : m_view, mirrored, clip);
        std::vector<TLVertex> drawn;
        for (const TLVertex* v = begin; v != m_renderer.AllocVertices(0); ++v)
            if (v->rhw != 0) drawn.push_back(*v);
        return drawn;
    }

    CSceneRenderer m_renderer;
    // The model's textures are in no test folder.
    const testing_support::MissingFileBoxes m_missingFiles;
    C3dModelRes m_model;
    C3dModelInstance m_instance;
    Matrix m_view;
    testing_support::KeptValues m_kept;  // last, so the values go back first
};

}  // namespace

TEST_F(ModelNode, TreeFromTheResourceWithStaticTracks) {
    ModelFile file = BoxModelFile();
    for (const char* name : {"b", "c", "x", "x"}) file.nodes.push_back(MakeBoxNode(name, {1, 1, 1}, false));
    file.nodes[1].parent = "box";
    file.nodes[2].parent = "box";
    file.nodes[3].parent = "b";  // the first "x" in pre-order
    file.nodes[4].parent = "c";
    C3dModelRes model;
    ASSERT_TRUE(ParseModel(model, file));
    C3dModelInstance instance;
    instance.SetModel(model);
    C3dNode& root = *instance.m_root;
    ASSERT_EQ(root.m_children.size(), 2u);
    C3dNode* x = root.FindByName("x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->m_parent->m_name, "b");
    EXPECT_EQ(x->m_instance, &instance);
    EXPECT_EQ(root.FindByName("X"), nullptr);
    EXPECT_EQ(x->m_posTrack.m_keys.size(), 1u);
    EXPECT_EQ(x->m_rotTrack.m_keys.size(), 1u);
    EXPECT_EQ(x->m_scaleTrack.m_keys.size(), 1u);
    EXPECT_EQ(x->m_groundLight.size(), 9 * x->m_faceRecords.size());
    EXPECT_EQ(root.m_textureCount, 1);
    EXPECT_EQ(x->m_textureCount, 0);
}

TEST_F(ModelNode, ShadeTypesLightFacesOnce) {
    C3dNode& root = *m_instance.m_root;
    const std::vector<Vector3d>& normals = m_model.m_nodes[0]->m_mesh.m_faceNormals;
    const auto faceUp =
        std::find_if(normals.begin(), normals.end(), [](const Vector3d& n) { return n.y > 0.9f; });
    const auto faceDown =
        std::find_if(normals.begin(), normals.end(), [](const Vector3d& n) { return n.y < -0.9f; });
    ASSERT_NE(faceUp, normals.end());
    ASSERT_NE(faceDown, normals.end());
    const size_t up = faceUp - normals.begin(), down = faceDown - normals.begin();
    struct Case {
        int32_t shadeType;
        uint32_t up, down;
    };
    // Texture vertices with a colour word light from 128: 0.75 and 0.25 of it.
    const Case cases[] = {{0, 0xFFFFFFFF, 0xFFFFFFFF},
                          {1, 0xFF606060, 0xFF202020},
                          {2, 0xFF606060, 0xFF202020},
                          {5, 0xFF606060, 0xFF202020}};  // any other type keeps the colours
    for (const Case& c : cases) {
        root.UpdateVertices(IdentityMatrix, kUp, kHalf, kQuarter, c.shadeType, nullptr);
        EXPECT_EQ(root.m_faceRecords[up].colour[1], c.up) << c.shadeType;
        EXPECT_EQ(root.m_faceRecords[down].colour[2], c.down) << c.shadeType;
        EXPECT_EQ(root.m_groundLight[9 * up + 3], 255) << c.shadeType;  // no ground reads as white
    }
}

TEST_F(ModelNode, GroundLightAddsTheCellColourUnderEachVertex) {
    TestGround source(2, 2);
    source.SetLightmaps(1, 0, 0x20, 0x30, 0x40);
    C3dGround15 ground;
    ground.Build(source.res, kUp, kHalf, kQuarter);
    C3dNode& root = *m_instance.m_root;
    root.UpdateVertices(IdentityMatrix, kUp, kHalf, kQuarter, 1, &ground);
    // Twice the lightmap texel, its first byte paired with the face's red.
    const uint32_t face = root.m_faceRecords[0].colour[0];
    EXPECT_EQ(root.m_groundLight[0], std::min(int32_t(face >> 16 & 0xFF) + 0x40, 255));
    EXPECT_EQ(root.m_groundLight[1], std::min(int32_t(face >> 8 & 0xFF) + 0x60, 255));
    EXPECT_EQ(root.m_groundLight[2], std::min(int32_t(face & 0xFF) + 0x80, 255));
    EXPECT_LT(root.m_groundLight[0], 255);
}

TEST_F(ModelNode, MirroredDrawsExactlyTheOtherFaces) {
    m_instance.ApplyLighting(kUp, kHalf, kQuarter, nullptr);
    const size_t plain = Draw(false).size(), mirrored = Draw(true).size();
    EXPECT_GT(plain, 0u);
    EXPECT_GT(mirrored, 0u);
    EXPECT_EQ(plain + mirrored, 3 * m_instance.m_root->m_faceRecords.size());
    Matrix away;
    away.MakeTranslation(1000, 0, 20);
    EXPECT_TRUE(Draw(false, true, &away).empty());
    EXPECT_FALSE(Draw(false, false, &away).empty());
}

TEST_F(ModelNode, ColourSourcesInOrder) {
    m_instance.ApplyLighting(kUp, kHalf, kQuarter, nullptr);  // shade type 0: white faces
    g_weatherMgr.SetMapLight({0, 0, 0}, {0.5f, 0.5f, 0.5f});  // scene factor 0.5
    struct Case {
        bool darkness, seeThrough, lightmapOn;
        uint32_t colour;
    };
    const Case cases[] = {
        {true, true, false, 0xFF7F7F7F},    // darkness: times the ambient colour
        {false, true, false, 0x80FFFFFF},   // see-through: half transparent
        {false, false, false, 0xFF7F7F7F},  // no lightmaps: the ground-lit 255, times the scene factor
        {false, false, true, 0xFF7F7F7F},   // times the scene factor
    };
    for (const Case& c : cases) {
        DarknessFlag = c.darkness;
        g_sceneRendererState.lightMapOn = c.lightmapOn;
        m_instance.m_root->m_seeThrough = c.seeThrough;
        const std::vector<TLVertex> drawn = Draw(false);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn[0].diffuse, c.colour) << c.darkness << c.seeThrough << c.lightmapOn;
        EXPECT_EQ(m_instance.m_root->m_seeThrough, 0);
    }
}

TEST_F(ModelNode, ANodeWithoutTexturesDrawsNothing) {
    ModelFile file = BoxModelFile();
    file.nodes[0].textureIndices.clear();
    C3dModelRes model;
    ASSERT_TRUE(ParseModel(model, file));
    m_instance.m_root.reset();
    m_instance.SetModel(model);
    m_instance.ApplyLighting(kUp, kHalf, kQuarter, nullptr);
    EXPECT_TRUE(Draw(false).empty());
    EXPECT_TRUE(Draw(true).empty());
}

TEST_F(ModelNode, LargeMeshesLightAndDraw) {
    C3dModelRes model;
    ASSERT_TRUE(ParseModel(model, MakeGridModel(200)));  // 40401 vertices, 80000 faces
    C3dModelInstance instance;
    instance.SetModel(model);
    instance.ApplyLighting(kUp, kHalf, kQuarter, nullptr);
    instance.Render(m_view, true);
    EXPECT_EQ(instance.m_root->m_faceRecords.size(), 80000u);
}
