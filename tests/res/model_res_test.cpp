// Scene models: round trips through the writer for every version, the cube's smoothing groups, and
// damaged files refused with their error box.
#include "res/model_res.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "math/math_expect.h"
#include "math/matrix.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/model_fixtures.h"
#include "res/resource_cache.h"
#include "support/game_folder.h"
#include "support/log_capture.h"
#include "support/test_env.h"

using model_test::kBadFormat;
using model_test::kBadVersion;
using model_test::TwoNodeModel;
using ModelTextures = model_test::ModelTextureTest;
using ModelRes = model_test::ModelTextureTest;
using testing_support::BoxRecorder;

namespace {

bool Parse(C3dModelRes& model, const std::string& bytes) {
    return model.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Parses bytes that must be refused: one error box with text, and no nodes left behind.
void ExpectRefused(const std::string& bytes, const char* text) {
    BoxRecorder boxes;
    C3dModelRes model;
    EXPECT_FALSE(Parse(model, bytes));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, text);
    model.Reset();
    EXPECT_TRUE(model.m_nodes.empty());
}

}  // namespace

class ModelVersion : public model_test::ModelTextureTest, public testing::WithParamInterface<int> {};

TEST_P(ModelVersion, RoundTrip) {
    const uint8_t minor = static_cast<uint8_t>(GetParam());
    C3dModelRes model;
    BoxRecorder boxes;
    ASSERT_TRUE(Parse(model, WriteModel(TwoNodeModel(minor))));
    EXPECT_TRUE(boxes.boxes.empty());

    EXPECT_EQ(model.m_animLen, 300);
    EXPECT_EQ(model.m_shadeType, 2);
    EXPECT_EQ(model.m_alpha, minor >= 4 ? 128 : 255);
    EXPECT_EQ(model.m_mainNodeName, "body");
    ASSERT_EQ(model.m_nodes.size(), 2u);
    C3dMeshNode& body = *model.m_nodes[0];
    C3dMeshNode& arm = *model.m_nodes[1];
    EXPECT_EQ(model.FindNode("arm"), &arm);
    EXPECT_EQ(model.FindNode("ARM"), nullptr);
    EXPECT_EQ(arm.m_parent, &body);
    EXPECT_EQ(body.m_parent, nullptr);
    EXPECT_EQ(body.m_children, std::vector<C3dMeshNode*>{&arm});
    EXPECT_EQ(body.m_model, &model);
    EXPECT_EQ(arm.m_alpha, model.m_alpha);

    EXPECT_EQ(body.m_textureNames, (std::vector<std::string>{"roof.bmp", "wall.bmp", "roof.bmp"}));
    EXPECT_EQ(body.m_textures.size(), 3u);
    ExpectNear(body.m_position, {1, 2, 3});
    ExpectNear(body.m_rotAxis, {0, 0, 1});
    ExpectNear(body.m_scale, {2, 2, 2});
    EXPECT_EQ(body.m_rotAngle, 0.5f);

    // Faces with texture indices 2, 0, 1, 0 are held by ascending texture index.
    const auto& faces = body.m_mesh.m_faces;
    ASSERT_EQ(faces.size(), 4u);
    const uint16_t sorted[] = {0, 0, 1, 2};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(faces[i].textureIndex, sorted[i]) << i;
    EXPECT_EQ(faces[0].vertex[2], 3);
    EXPECT_EQ(faces[1].twoSided, 1);
    for (const MeshFace& f : faces) EXPECT_EQ(f.smoothGroup, minor == 1 ? 0 : 3);
    EXPECT_EQ(body.m_mesh.m_faceVertexNormals.size(), 12u);
    EXPECT_EQ(body.m_mesh.m_texCoords[3].colour, minor == 1 ? 0xFFFFFFFFu : 0x11223344u);
    EXPECT_EQ(body.m_mesh.m_texCoords[3].u, 1.0f);

    // The arm's offset matrix translates by (1, 0, 0) and is not kept.
    ExpectNear(arm.m_mesh.m_vertices[1], {1, 2, 0});
    ExpectNear(arm.m_mesh.m_vertices[2], {1, 0, 3});

    ASSERT_EQ(body.m_posKeyTrack.m_keys.size(), 2u);
    EXPECT_EQ(body.m_posKeyTrack.m_keys[1].frame, 10);
    EXPECT_EQ(body.m_posKeyTrack.m_keys[1].x, 5.0f);
    if (minor == 5) {
        ASSERT_EQ(body.m_rotKeyTrack.m_keys.size(), 2u);
        ExpectNear(body.m_rotKeyTrack.m_keys[1].q, {0, 0, 0.6f, 0.8f});
    } else {
        // The one rotation track of older files follows the nodes and belongs to the main node.
        ASSERT_EQ(body.m_rotKeyTrack.m_keys.size(), 1u);
        ExpectNear(body.m_rotKeyTrack.m_keys[0].q, {0, 0.6f, 0, 0.8f});
    }
    EXPECT_TRUE(arm.m_rotKeyTrack.m_keys.empty());

    if (minor < 2) {
        EXPECT_TRUE(model.m_boxes.empty());
    } else {
        ASSERT_EQ(model.m_boxes.size(), 2u);
        // Flag 0 widens x and z by 3, except in 36-byte boxes, which have no flag.
        ExpectNear(model.m_boxes[0].size, minor == 2 ? Vector3d{1, 2, 3} : Vector3d{4, 2, 6});
        ExpectNear(model.m_boxes[0].rotation, {7, 8, 9});
        ExpectNear(model.m_boxes[1].size, {1, 2, 3});
        EXPECT_EQ(model.m_boxes[1].flag, minor == 2 ? 0 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Minor, ModelVersion, testing::Range(0, 6));

TEST_F(ModelTextures, NodesHoldTheirTexturesUntilReset) {
    const size_t before = g_textureCache.GetCount();
    C3dModelRes model;
    ASSERT_TRUE(Parse(model, WriteModel(TwoNodeModel(5))));
    const C3dMeshNode& body = *model.m_nodes[0];
    CTexture* roof = g_textureCache.GetTexture("roof.bmp");
    CTexture* wall = g_textureCache.GetTexture("wall.bmp");
    EXPECT_EQ(body.m_textures, (std::vector<CTexture*>{roof, wall, roof}));
    EXPECT_EQ(roof->RefCount(), 2);  // one reference per index that names it
    EXPECT_EQ(wall->RefCount(), 1);
    EXPECT_EQ(g_textureCache.GetCount(), before + 2);
    EXPECT_EQ(body.GetFaceTexture(body.m_mesh.m_faces[3]), roof);  // the face of texture index 2
    // The arm has no textures, so its face's index 0 names none.
    EXPECT_EQ(model.m_nodes[1]->GetFaceTexture(model.m_nodes[1]->m_mesh.m_faces[0]), nullptr);

    model.Reset();
    EXPECT_EQ(g_textureCache.GetCount(), before);
}

TEST_F(ModelRes, RefusesOtherMagicAndVersions) {
    std::string bytes = WriteModel(TwoNodeModel(5));
    bytes[0] = 'X';
    ExpectRefused(bytes, kBadFormat);
    for (auto [major, minor] : {std::pair{1, 6}, std::pair{2, 0}, std::pair{0, 5}}) {
        ModelFile m = TwoNodeModel(5);
        m.major = static_cast<uint8_t>(major);
        m.minor = static_cast<uint8_t>(minor);
        ExpectRefused(WriteModel(m), kBadVersion);
    }
    ExpectRefused("DPS", kBadFormat);
}

TEST_F(ModelRes, RefusesInconsistentContent) {
    const struct {
        const char* what;
        void (*damage)(ModelFile&);
    } cases[] = {
        {"two nodes parent of each other", [](ModelFile& m) { m.nodes[0].parent = "arm"; }},
        {"a node its own parent", [](ModelFile& m) { m.nodes[0].parent = "body"; }},
        {"texture index past the names", [](ModelFile& m) { m.nodes[0].textureIndices[1] = 2; }},
        {"negative texture index", [](ModelFile& m) { m.nodes[1].textureIndices = {-1}; }},
        {"vertex index past the vertices", [](ModelFile& m) { m.nodes[0].faces[2].vertex[1] = 4; }},
        {"texture coordinate index past them", [](ModelFile& m) { m.nodes[1].faces[0].texCoord[0] = 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModelFile m = TwoNodeModel(5);
        c.damage(m);
        ExpectRefused(WriteModel(m), kBadFormat);
    }
}

TEST_F(ModelRes, NodesAttachToTheFirstOfTwoNamesakesAndUnknownParentsStayRoots) {
    ModelFile m = TwoNodeModel(5);
    m.nodes.push_back(m.nodes[0]);  // a second "body"
    m.nodes.push_back(m.nodes[1]);
    m.nodes.back().parent = "nobody";
    C3dModelRes model;
    ASSERT_TRUE(Parse(model, WriteModel(m)));
    EXPECT_EQ(model.m_nodes[1]->m_parent, model.m_nodes[0].get());
    EXPECT_EQ(model.m_nodes[0]->m_children.size(), 1u);
    EXPECT_TRUE(model.m_nodes[2]->m_children.empty());
    EXPECT_EQ(model.m_nodes[3]->m_parent, nullptr);
}

// Every shortened file is refused; a count set huge or negative anywhere never reads past the bytes.
TEST_F(ModelRes, TruncatedAndOverwrittenFilesNeverReadPastTheirBytes) {
    BoxRecorder boxes;
    for (uint8_t minor : {1, 5}) {
        model_test::ForEachDamagedCopy(WriteModel(TwoNodeModel(minor)), [](const std::string& bytes) {
            C3dModelRes model;
            return Parse(model, bytes);
        });
    }
}

namespace {

// The writer's cube: each side's diagonal runs through (1, 1, 1) or (-1, -1, -1), so those two corners
// are used by both triangles of each of their sides, and every other corner by both triangles of one
// side only, the side across its odd coordinate.
ModelFile Cube(bool groupPerSide) {
    ModelFile m;
    m.mainNode = "cube";
    m.nodes = {MakeBoxNode("cube", {1, 1, 1}, groupPerSide)};
    return m;
}

Vector3d Corner(int index) {
    return {index & 1 ? 1.f : -1.f, index & 2 ? 1.f : -1.f, index & 4 ? 1.f : -1.f};
}

}  // namespace

TEST_F(ModelRes, CubeSmoothedAsOneGroupAndHardByGroupPerSide) {
    C3dModelRes smooth;
    ASSERT_TRUE(Parse(smooth, WriteModel(Cube(false))));
    const C3dMesh& mesh = smooth.m_nodes[0]->m_mesh;
    ASSERT_EQ(mesh.m_faces.size(), 12u);
    const float r3 = 1 / std::sqrt(3.f), r6 = 1 / std::sqrt(6.f);
    // Hand-worked: the two diagonal corners sum three doubled side normals; any other corner sums its
    // odd coordinate's side twice and its other two sides once.
    const Vector3d expected[8] = {{-r3, -r3, -r3},   {2 * r6, -r6, -r6}, {-r6, 2 * r6, -r6},
                                  {r6, r6, -2 * r6}, {-r6, -r6, 2 * r6}, {r6, -2 * r6, r6},
                                  {-2 * r6, r6, r6}, {r3, r3, r3}};
    for (size_t f = 0; f < 12; ++f) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "face " << f << " vertex " << i);
            ExpectNear(mesh.m_faceVertexNormals[f * 3 + i], expected[mesh.m_faces[f].vertex[i]]);
        }
    }

    C3dModelRes hard;
    ASSERT_TRUE(Parse(hard, WriteModel(Cube(true))));
    const C3dMesh& sides = hard.m_nodes[0]->m_mesh;
    for (size_t f = 0; f < 12; ++f) {
        const Vector3d& n = sides.m_faceNormals[f];
        EXPECT_NEAR(Dot(n, Corner(sides.m_faces[f].vertex[0])), 1.0f, 1e-5f);  // outward, unit
        for (int i = 0; i < 3; ++i) ExpectNear(sides.m_faceVertexNormals[f * 3 + i], n);
    }
}

TEST_F(ModelRes, LoadsThroughTheResourceManager) {
    testing_support::GameFolder folder;
    folder.PutData("model\\house.rsm", WriteModel(TwoNodeModel(4)));
    const testing_support::MissingFileBoxes textures;  // the model's, in no test folder
    CResourceCache cache;
    cache.RegisterType("rsm", "model\\", std::make_unique<C3dModelRes>());
    auto* model = dynamic_cast<C3dModelRes*>(cache.Get("house.rsm"));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_path, "model\\house.rsm");
    EXPECT_EQ(model->m_nodes.size(), 2u);
    cache.UnloadAll();
}
