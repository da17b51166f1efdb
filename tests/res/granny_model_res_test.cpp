// Skeletal models: a two-bone model deformed at known times against hand-worked vertices, rigid
// meshes, textures, the hair pivot, loops and reactivated controls, the screen rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "math/vector3d.h"
#include "render/scene_renderer.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/granny_anim_bank.h"
#include "res/granny_model_res.h"
#include "res/skeletal_fixture.h"
#include "support/kept_values.h"
#include "support/scene_display_test.h"

using namespace platform;
using skeletal_test::TwoBoneModel;

namespace {

// The model's name ends in 7 and the motion's file name starts with 7. Asking this model for
// motion 1 therefore leads to kMove, and renaming either file alone would break that pairing.
constexpr const char* kModel = "model\\3dmob\\bend_7.gr2";
constexpr const char* kMove = "model\\3dmob_bone\\7_move.gr2";  // motion 1 of model number 7

// Each test starts with the two-bone model loaded, a three-vertex deform buffer attached and one
// instance made. Mesh 0 is the skinned strip, whose vertices come back in the buffer. Mesh 1 is
// rigid and keeps its own vertices.
class SkeletalModel : public skeletal_test::SkeletalFolderTest {
protected:
    void SetUp() override {
        GltfModel model = TwoBoneModel();
        // The motion file is written while the model still has its animations, and the model file
        // after they are cleared. Movement seen in a test must therefore have come from kMove, not
        // from the model itself.
        PutData(kMove, WriteGltfBinary(model));
        model.animations.clear();
        PutData(kModel, WriteGltfBinary(model));
        ASSERT_TRUE(m_res.Load(kModel));
        m_res.SetDeformBuffer(m_deformed.data());
        m_instance = m_res.InstantiateModel();
    }
    void TearDown() override {
        // The control is freed before the instance it plays on. A test that plays nothing leaves
        // m_control null, and TearDown also runs when loading failed in SetUp, so both calls can
        // receive null.
        C3dGrannyModelRes::FreeControl(m_control);
        GrannyFreeModelInstance(m_instance);
    }

    // The strip's deformed vertices at the given time.
    const GrannyPNT332Vertex* Strip(float seconds) {
        // The pose is sampled first because the skinning in GetMeshRenderData reads it. The
        // strip's matrix must be the identity: the pose is already worked into the vertices, and a
        // second transform would move them twice.
        GrannyWorldPose* pose = m_res.SampleWorldPose(seconds, m_instance);
        CTexture* texture;
        const uint16_t* indices;
        int triangles;
        Matrix matrix;
        const GrannyPNT332Vertex* v =
            m_res.GetMeshRenderData(0, &texture, &indices, &triangles, &matrix, pose);
        EXPECT_EQ(triangles, 1);
        EXPECT_TRUE(matrix.IsIdentity());
        return v;
    }

    C3dGrannyModelRes m_res;
    std::vector<GrannyPNT332Vertex> m_deformed = std::vector<GrannyPNT332Vertex>(3);
    GrannyModelInstance* m_instance = nullptr;
    GrannyControl* m_control = nullptr;
};

// The tolerance of 0.001 leaves room for the hand-worked values, which are rounded to four
// decimals.
void ExpectNear(const float* got, float x, float y, float z, const char* what) {
    EXPECT_NEAR(got[0], x, 1e-3) << what;
    EXPECT_NEAR(got[1], y, 1e-3) << what;
    EXPECT_NEAR(got[2], z, 1e-3) << what;
}

}  // namespace

// Vertex 0 follows the root, vertex 1 the arm, and vertex 2 both by halves. At one second the root
// is at (10, 0) and the arm, turned 90 degrees, at (10, 10). Vertex 2 rests at (0, 5), which the
// root carries to (10, 5). It lies (0, -5) from the arm, which turns to (5, 0) and gives (15, 10).
// The mean is (12.5, 7.5).
TEST_F(SkeletalModel, DeformsTheSkinAtKnownTimes) {
    m_control = m_res.PlayAnimation(1, m_instance, nullptr, 1);
    ASSERT_NE(m_control, nullptr);
    struct Case {
        float seconds;
        float v[3][2];  // x, y of the three vertices (z stays 0)
    } cases[] = {
        {0.0f, {{0, 10}, {0, 20}, {0, 5}}},
        // Arm at 45 degrees, root moved to (10, 0, 0): (0, 10) about the arm becomes (-7.071, 7.071).
        {0.5f, {{10, 10}, {2.9289f, 17.0711f}, {11.7678f, 5.7322f}}},
        {1.0f, {{10, 10}, {0, 10}, {12.5f, 7.5f}}},
        // One loop only: the control holds its last frame.
        {1.5f, {{10, 10}, {0, 10}, {12.5f, 7.5f}}},
    };
    for (const Case& c : cases) {
        const GrannyPNT332Vertex* v = Strip(c.seconds);
        // The answer must be the caller's own buffer, so a later call for this mesh overwrites the
        // vertices of the earlier one.
        ASSERT_EQ(v, m_deformed.data());
        for (int i = 0; i < 3; ++i)
            ExpectNear(v[i].Position, c.v[i][0], c.v[i][1], 0, ("t=" + std::to_string(c.seconds)).c_str());
    }
}

// The motion lasts one second, so with endless looping 1.5 s shows the same pose as 0.5 s. With a
// loop count of 1, the same moment would show the held last frame instead.
TEST_F(SkeletalModel, LoopsForEverWithLoopCountZeroAndReactivatesAGivenControl) {
    m_control = m_res.PlayAnimation(1, m_instance, nullptr, 0);
    ExpectNear(Strip(1.5f)[1].Position, 2.9289f, 17.0711f, 0, "second loop, half way");
    // Deactivating the control does not free it. The instance falls back to its rest pose, where
    // vertex 1 is at (0, 20), and the control can still be handed back to PlayAnimation.
    GrannySetControlActive(m_control, false);
    ExpectNear(Strip(1.5f)[1].Position, 0, 20, 0, "inactive: rest pose");
    // Passing an existing control must reuse it and return the same pointer. A new one here would
    // leave m_control, the pointer TearDown frees, naming the wrong control.
    EXPECT_EQ(m_res.PlayAnimation(1, m_instance, m_control, 0), m_control);
    ExpectNear(Strip(1.5f)[1].Position, 2.9289f, 17.0711f, 0, "active again");
}

// A rigid mesh is not deformed on the CPU. Its vertices stay in model space at rest, and the
// bone's movement is given in the matrix, which the caller has to apply.
TEST_F(SkeletalModel, RigidMeshAnswersItsCopiedVerticesAndItsBonesMatrix) {
    m_control = m_res.PlayAnimation(1, m_instance, nullptr, 1);
    GrannyWorldPose* pose = m_res.SampleWorldPose(1.0f, m_instance);
    // A non-null marker goes in, so the null expected below proves that the call wrote the pointer
    // and did not merely leave it alone.
    CTexture* texture = reinterpret_cast<CTexture*>(1);
    const uint16_t* indices;
    int triangles;
    Matrix matrix;
    const GrannyPNT332Vertex* v = m_res.GetMeshRenderData(1, &texture, &indices, &triangles, &matrix, pose);
    ASSERT_EQ(v, m_res.GetRigidVertices(1));
    // Mesh 0 is skinned, so it has no rigid copy and the answer is null.
    EXPECT_EQ(m_res.GetRigidVertices(0), nullptr);
    EXPECT_EQ(texture, nullptr);  // no material
    EXPECT_EQ(triangles, 1);
    EXPECT_EQ(std::vector<uint16_t>(indices, indices + 3), (std::vector<uint16_t>{0, 1, 2}));
    ExpectNear(v[0].Position, 1, 10, 0, "stored at rest, in model space");
    // The stored vertex (1, 10, 0) lies (1, 0, 0) from the arm's rest origin at (0, 10, 0). The
    // matrix must take that rest origin away before it turns and moves the vertex, because the
    // vertex is stored in model space and not relative to the bone.
    Vector3d rest, moved;
    rest.Set(v[0].Position[0], v[0].Position[1], v[0].Position[2]);
    moved.Transform(rest, matrix);
    // (1, 0, 0) on the arm turned 90 degrees: (0, 1, 0) from the arm's origin at (10, 10, 0).
    ExpectNear(&moved.x, 10, 11, 0, "through the bone's matrix");
}

TEST_F(SkeletalModel, MaterialIndexBeyondTheMeshsMaterialsGivesNoTexture) {
    GltfModel model = TwoBoneModel();
    // With -1 the mesh names no material. The mesh must still be deformed and returned, with a
    // null texture.
    model.meshes[0].material = -1;
    PutData("model\\3dmob\\plain_3.gr2", WriteGltfBinary(model));
    C3dGrannyModelRes plain;
    ASSERT_TRUE(plain.Load("model\\3dmob\\plain_3.gr2"));
    std::vector<GrannyPNT332Vertex> buffer(3);
    plain.SetDeformBuffer(buffer.data());
    CTexture* texture = reinterpret_cast<CTexture*>(1);
    const uint16_t* indices;
    int triangles;
    Matrix matrix;
    // No pose is passed here, and the skinned mesh still answers the deform buffer. The tests that
    // look only at textures or the hair pivot rely on the same.
    EXPECT_EQ(plain.GetMeshRenderData(0, &texture, &indices, &triangles, &matrix, nullptr), buffer.data());
    EXPECT_EQ(texture, nullptr);
}

// The search needs both a target and a mesh of the right name. The first two calls each lack one
// of them and must answer false.
TEST_F(SkeletalModel, HairPivotIsFoundByNameAndReceivesItsMeshsMatrix) {
    HairPivot pivot;
    EXPECT_FALSE(m_res.FindHairPivot());  // no target
    m_res.SetHairPivotTarget(&pivot);
    EXPECT_FALSE(m_res.FindHairPivot());  // no mesh of that name

    GltfModel model = TwoBoneModel();
    // Renaming mesh 1, the rigid one, is enough to make it the pivot, so the index found must be
    // 1.
    model.meshes[1].name = "head_hair_pivot";
    PutData("model\\3dmob\\hair_4.gr2", WriteGltfBinary(model));
    C3dGrannyModelRes hair;
    ASSERT_TRUE(hair.Load("model\\3dmob\\hair_4.gr2"));
    hair.SetHairPivotTarget(&pivot);
    ASSERT_TRUE(hair.FindHairPivot());
    EXPECT_EQ(pivot.meshIndex, 1);
    CTexture* texture;
    const uint16_t* indices;
    int triangles;
    Matrix matrix;
    // Finding the pivot records the mesh index. It is this call for that mesh that has to leave
    // the matrix in the target, byte for byte the one the caller receives.
    hair.GetMeshRenderData(1, &texture, &indices, &triangles, &matrix, nullptr);
    EXPECT_EQ(std::memcmp(&pivot.matrix, &matrix, sizeof matrix), 0);
}

// Meshes of one model are drawn with another model's skeleton: m_res supplies the strip, while
// tall supplies the instance and the pose.
TEST_F(SkeletalModel, ReboundMeshesFollowTheOtherModelsSkeleton) {
    GltfModel model = TwoBoneModel();
    // Vertex 1 rests at y = 20 with its own arm at 10. If rebinding kept the old inverse, the tall
    // arm would lift it to 20 - 10 + 30 = 40. With the tall arm's inverse it stays at 20.
    model.bones[1].translation[1] = 30;  // the other body's arm sits higher
    model.meshes.pop_back();
    PutData("model\\3dmob\\tall_7.gr2", WriteGltfBinary(model));
    C3dGrannyModelRes tall;
    ASSERT_TRUE(tall.Load("model\\3dmob\\tall_7.gr2"));
    m_res.RebindMeshes(tall);
    GrannyModelInstance* instance = tall.InstantiateModel();
    GrannyWorldPose* pose = tall.SampleWorldPose(0, instance);
    CTexture* texture;
    const uint16_t* indices;
    int triangles;
    Matrix matrix;
    const GrannyPNT332Vertex* v = m_res.GetMeshRenderData(0, &texture, &indices, &triangles, &matrix, pose);
    ASSERT_NE(v, nullptr);
    ExpectNear(v[1].Position, 0, 20, 0, "the tall arm's inverse and world cancel at rest");
    // This instance belongs to tall and is not the one TearDown frees, so it is released here
    // while tall still exists.
    GrannyFreeModelInstance(instance);
}

namespace {

// Textures are the display device's: these tests open it.
class SkeletalTextures : public SceneDisplayTest {
protected:
    // The animation bank is a global and would carry its contents into the next test. A derived
    // destructor runs before its base's, so the bank is emptied before SceneDisplayTest is
    // destroyed.
    ~SkeletalTextures() override { g_grannyAnimBank.Release(); }
    bool Load(C3dGrannyModelRes& res, const char* name, const GltfModel& model) {
        PutData(name, WriteGltfBinary(model));
        return res.Load(name);
    }
    testing_support::KeptValues m_kept;
};

}  // namespace

TEST_F(SkeletalTextures, TexturesAreMadeFromTheFileAndReachTheMeshOfTheirMaterial) {
    C3dGrannyModelRes res;
    ASSERT_TRUE(Load(res, kModel, TwoBoneModel()));
    ASSERT_EQ(res.GetTextures().size(), 1u);
    EXPECT_STREQ(res.GetTextures()[0].name, "skin.bmp");
    ASSERT_NE(res.GetTextures()[0].texture, nullptr);
    EXPECT_EQ(res.GetTextures()[0].texture->Kind(), 0);  // opaque
    std::vector<GrannyPNT332Vertex> buffer(3);
    res.SetDeformBuffer(buffer.data());
    CTexture* texture = nullptr;
    const uint16_t* indices;
    int triangles;
    Matrix matrix;
    res.GetMeshRenderData(0, &texture, &indices, &triangles, &matrix, nullptr);
    // The mesh answers the very texture the resource owns, not a second copy, so the pointer must
    // not be used after the resource is gone.
    EXPECT_EQ(texture, res.GetTextures()[0].texture.get());
}

TEST_F(SkeletalTextures, TranslucentTexturesGetTheAlphaKindAndMissingImagesAreRefused) {
    GltfModel model = TwoBoneModel();
    // A single pixel with alpha 0x80 is enough to change the kind of the whole texture from 0 to
    // 1.
    model.images[0].argb[1] = 0x80405060;
    C3dGrannyModelRes alpha;
    ASSERT_TRUE(Load(alpha, "model\\3dmob\\alpha_2.gr2", model));
    ASSERT_NE(alpha.GetTextures()[0].texture, nullptr);
    EXPECT_EQ(alpha.GetTextures()[0].texture->Kind(), 1);

    // An image that only names an outside file is not read: its entry keeps no texture.
    const std::string glb = WriteGltfBinary(TwoBoneModel());
    uint32_t jsonLength;
    // A binary glTF file starts with a 12-byte header, followed by the first chunk's length at 12,
    // its type at 16 and the JSON text from 20. The next chunk's own 8-byte head follows the text,
    // so its data starts at 28 + jsonLength.
    std::memcpy(&jsonLength, glb.data() + 12, 4);
    std::string json = glb.substr(20, jsonLength);
    const size_t at = json.find("\"mimeType\":\"image/png\",\"bufferView\":");
    ASSERT_NE(at, std::string::npos);
    // The image's embedded source is replaced up to its closing brace. The text changes length, so
    // WriteGlb puts the file together again from the JSON and the binary data.
    json.replace(at, json.find('}', at) - at, "\"uri\":\"../../secret.png\"");
    PutData("model\\3dmob\\named_2.gr2", WriteGlb(json, glb.substr(28 + jsonLength)));
    testing_support::BoxRecorder boxes;
    C3dGrannyModelRes named;
    // The model still loads. Only the image is refused, with one message box, and its entry stays
    // in the list with a null texture.
    ASSERT_TRUE(named.Load("model\\3dmob\\named_2.gr2"));
    EXPECT_EQ(named.GetTextures()[0].texture, nullptr);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "This sample only works with single-image : ColorMapTextureType textures");
}

// The texture-detail setting shrinks a model's pictures as it does every other texture.
TEST_F(SkeletalTextures, TheTextureDetailSettingShrinksTheirTextures) {
    // The divisor is a global that SetTextureDetail changes, so it is handed to m_kept before the
    // loop first touches it.
    m_kept.Keep(g_textureDetail.divisor);
    GltfModel model = TwoBoneModel();
    // A 16 x 8 picture can be quartered without either side reaching one pixel: mode 0 gives 4 x
    // 2, mode 1 halves it to 8 x 4, and mode 2 keeps it whole.
    model.images[0] = {"skin.bmp", 16, 8, std::vector<uint32_t>(16 * 8, 0xFF102030)};
    const struct {
        int mode;
        uint32_t width, height;
    } cases[] = {{0, 4, 2}, {1, 8, 4}, {2, 16, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        SetTextureDetail(c.mode);
        // A new resource is loaded on each pass, after the setting has changed, because the
        // setting takes effect when the texture is made.
        C3dGrannyModelRes res;
        ASSERT_TRUE(Load(res, kModel, model));
        const CTexture* texture = res.GetTextures()[0].texture.get();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->Width(), c.width);
        EXPECT_EQ(texture->Height(), c.height);
    }
}

TEST(GrannyScreenRect, MeasuresTheProjectedModelAndTestsEachEdgeAlone) {
    CSceneRenderer renderer(0, nullptr);
    renderer.SetScreenSize(640, 480);
    testing_support::KeptValues kept;  // goes before the renderer
    // GetScreenRect takes no renderer argument. It finds the screen size and projection through
    // this global, which must be set before the call.
    kept.Keep(g_sceneRendererState.renderer) = &renderer;
    C3dGrannyModelRes res;
    Matrix view = IdentityMatrix, model;
    model.MakeTranslation(0, 0, 100);
    Vector3d above, ahead;
    above.Set(0, -100, 0);  // t = 1: half-height is footprint / sqrt 2
    ahead.Set(0, 0, -100);  // t = 0: half-height is height / sqrt 2
    // x scale = 240 / tan(7.5 degrees) = 1822.97; 7.0711 / 100 of it is 128.9 pixels.
    struct Case {
        float footprint, height;
        const Vector3d* eye;
        float rect[4];
        bool touches;
    } cases[] = {
        {10, 30, &above, {191, 111, 448, 368}, true},
        {10, 30, &ahead, {191, -146, 448, 626}, true},
        // Covers the whole screen with every edge outside its range.
        {100, 100, &above, {-969, -1049, 1609, 1529}, false},
    };
    for (const Case& c : cases) {
        res.SetBoundSize(c.footprint, c.height);
        // Four edges come first, then the reciprocal of the depth: the model stands 100 away,
        // hence 0.01. Edges are cut to whole pixels toward zero. The screen's middle is (320,
        // 240), so the left edge is 320 - 128.9 = 191.1, giving 191, and a top of -146.7 gives
        // -146.
        float rect[5];
        EXPECT_EQ(res.GetScreenRect(rect, view, model, *c.eye), c.touches);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rect[i], c.rect[i]) << "edge " << i;
        EXPECT_FLOAT_EQ(rect[4], 0.01f);
    }
}
