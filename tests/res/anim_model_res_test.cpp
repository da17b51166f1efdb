// Animated models: round trips for every version layout, shared normals, and damaged files refused.
#include "res/anim_model_res.h"

#include <gtest/gtest.h>

#include "math/math_expect.h"
#include "render/texture.h"
#include "render/texture_cache.h"
#include "res/model_fixtures.h"
#include "support/test_env.h"

using model_test::TwoNodeAnimModel;
using AnimModelTextures = model_test::ModelTextureTest;
using AnimModelRes = model_test::ModelTextureTest;
using testing_support::BoxRecorder;

namespace {

// The string only serves as a byte buffer. Its length goes along with the pointer, so zero bytes
// inside a file do not end it early.
bool Parse(C3dAnimModelRes& model, const std::string& bytes) {
    return model.Parse(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

TEST_F(AnimModelRes, ExtraValuesByVersion) {
    // A later version does not simply carry more. Here 1.2, 1.3 and 1.4 store the first two extra
    // values, 1.3 alone stores the third, and 1.1 and both 2.x versions store none and keep the
    // defaults 1.0, zeros and 255.
    const struct {
        uint8_t major, minor;
        bool first, third;
    } cases[] = {{1, 1, false, false}, {1, 2, true, false},  {1, 3, true, true},
                 {1, 4, true, false},  {2, 0, false, false}, {2, 3, false, false}};
    for (const auto& c : cases) {
        // The casts matter: a uint8_t would be streamed as a character, not as a number.
        SCOPED_TRACE(testing::Message() << int(c.major) << "." << int(c.minor));
        C3dAnimModelRes model;
        ASSERT_TRUE(Parse(model, WriteAnimModel(TwoNodeAnimModel(c.major, c.minor))));
        EXPECT_EQ(model.m_extraValue1, c.first ? 0.25f : 1.0f);
        const std::array<uint32_t, 3> second =
            c.first ? std::array<uint32_t, 3>{7, 8, 9} : std::array<uint32_t, 3>{};
        EXPECT_EQ(model.m_extraValue2, second);
        EXPECT_EQ(model.m_extraValue3, c.third ? 99 : 255);
        // From here on the expected values are the same in each row, so these fields must not
        // depend on the version's layout.
        EXPECT_EQ(model.m_headerValue1, 4);
        EXPECT_EQ(model.m_frameCount, 3);
        EXPECT_EQ(model.m_headerValue3, 6);
        EXPECT_EQ(model.m_nodes.size(), 2u);
    }
}

TEST_F(AnimModelRes, FramesNormalsFacesAndTree) {
    C3dAnimModelRes model;
    ASSERT_TRUE(Parse(model, WriteAnimModel(TwoNodeAnimModel(1, 3))));
    EXPECT_EQ(model.m_mainNodeName, "root");
    // Nodes keep the order of the file, root first and leaf second. The references stay usable
    // only while the model keeps its nodes.
    const C3dAnimNode& root = *model.m_nodes[0];
    const C3dAnimNode& leaf = *model.m_nodes[1];
    EXPECT_EQ(leaf.m_parent, &root);
    // The children are held as non-const pointers, so the const has to be cast away to build the
    // expected list. Nothing is written through it.
    EXPECT_EQ(root.m_children, std::vector<C3dAnimNode*>{const_cast<C3dAnimNode*>(&leaf)});
    EXPECT_EQ(root.m_textureNames, std::vector<std::string>{"skin.bmp"});

    // The file has three frames, so 2 is the last valid index. Frames 3 and -1 must give an empty
    // range and not read beside the stored vertices.
    ASSERT_EQ(root.FrameVertices(2).size(), 3u);
    ExpectNear(root.FrameVertices(2)[1], {2, 1, 0});
    EXPECT_TRUE(root.FrameVertices(3).empty());
    EXPECT_TRUE(root.FrameVertices(-1).empty());
    ExpectNear(root.FrameNormals(1)[0], {0, 1, 0});
    ASSERT_EQ(root.m_faces.size(), 1u);
    EXPECT_EQ(root.m_faces[0].vertex[2], 2);
    EXPECT_EQ(root.m_faces[0].rest[11], 12);
    EXPECT_EQ(root.m_faceColours.size(), 1u);

    // Shared normals: one set, held by frame 0 only.
    EXPECT_EQ(leaf.m_sharedNormals, 1);
    ASSERT_EQ(leaf.FrameNormals(0).size(), 2u);
    ExpectNear(leaf.FrameNormals(0)[1], {0, -1, 0});
    EXPECT_TRUE(leaf.FrameNormals(1).empty());
    ExpectNear(leaf.FrameVertices(1)[0], {6, 6, 6});
}

TEST_F(AnimModelTextures, NodesHoldTheirTexturesUntilReset) {
    // The cache is global and may already hold textures, so the test compares counts with this
    // starting value.
    const size_t before = g_textureCache.GetCount();
    C3dAnimModelRes model;
    ASSERT_TRUE(Parse(model, WriteAnimModel(TwoNodeAnimModel(1, 3))));
    // The lookup adds no reference of its own: the count of 1 checked below is the node's.
    CTexture* skin = g_textureCache.GetTexture("skin.bmp");
    EXPECT_EQ(model.m_nodes[0]->m_textures, std::vector<CTexture*>{skin});
    EXPECT_EQ(skin->RefCount(), 1);  // the names' early load keeps no reference
    EXPECT_EQ(g_textureCache.GetCount(), before + 1);
    // Dropping the node's reference takes the texture out of the cache, so skin must not be used
    // after this call.
    model.Reset();
    EXPECT_EQ(g_textureCache.GetCount(), before);
}

TEST_F(AnimModelRes, NoNodesAndCloneDefaults) {
    AnimModelFile file = TwoNodeAnimModel(1, 1);
    file.nodes.clear();
    C3dAnimModelRes model;
    ASSERT_TRUE(Parse(model, WriteAnimModel(file)));
    EXPECT_TRUE(model.m_nodes.empty());

    // The caller owns what Clone returns. The clone starts from the defaults and not from the
    // parsed values: its frame count is 0 although the source read 3.
    std::unique_ptr<CRes> clone(model.Clone());
    auto& fresh = dynamic_cast<C3dAnimModelRes&>(*clone);
    EXPECT_EQ(fresh.m_headerValue1, 2);
    EXPECT_EQ(fresh.m_frameCount, 0);
    EXPECT_EQ(fresh.m_headerValue3, 0);
    EXPECT_EQ(fresh.m_extraValue1, 1.0f);
    EXPECT_EQ(fresh.m_extraValue3, 255);
}

TEST_F(AnimModelRes, DamagedFilesAreCorrupt) {
    // Each row spoils one field. Root has three vertices and one texture name, so vertex index 3
    // and texture index 1 are the first ones out of range.
    const struct {
        const char* what;
        void (*damage)(AnimModelFile&);
    } cases[] = {
        {"opening marker", [](AnimModelFile& m) { m.nodes[1].openMarker = 0x12345679; }},
        {"closing marker", [](AnimModelFile& m) { m.nodes[0].closeMarker = 0; }},
        {"parents in a cycle", [](AnimModelFile& m) { m.nodes[0].parent = "leaf"; }},
        {"texture index past the names", [](AnimModelFile& m) { m.nodes[0].textureIndices = {1}; }},
        {"vertex index past the vertices", [](AnimModelFile& m) { m.nodes[0].faces[0].vertex[0] = 3; }},
        {"vertex count beyond the file", [](AnimModelFile& m) { m.nodes[0].vertexCount = 0x7FFFFFFF; }},
        {"negative normal count", [](AnimModelFile& m) { m.nodes[1].normalCount = -1; }},
        {"huge frame count", [](AnimModelFile& m) { m.frameCount = 0x7FFFFFFF; }},
        {"negative frame count", [](AnimModelFile& m) { m.frameCount = -1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is built anew for each row, so one row's damage cannot make a later row fail
        // for the wrong reason.
        AnimModelFile file = TwoNodeAnimModel(1, 3);
        c.damage(file);
        // A recorder for each row keeps the count separate: one refused file must raise exactly
        // one box.
        BoxRecorder boxes;
        C3dAnimModelRes model;
        EXPECT_FALSE(Parse(model, WriteAnimModel(file)));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "data corrupt");
    }
}

// A face may name a normal past the node's normals: it loads, and that normal reads as zero.
TEST_F(AnimModelRes, NormalIndexPastTheNormalsReadsAsZero) {
    AnimModelFile file = TwoNodeAnimModel(1, 3);
    file.nodes[0].faces[0].normal[2] = 1;
    // Root has one normal a frame, so index 1 above is the first past the end and 0xFFFF is the
    // largest a face can hold. A vertex index out of range is refused, but these are not.
    file.nodes[0].faces.push_back({{0, 1, 2}, {0, 0xFFFF, 0}, {}});
    C3dAnimModelRes model;
    ASSERT_TRUE(Parse(model, WriteAnimModel(file)));
    const C3dAnimNode& root = *model.m_nodes[0];
    const C3dAnimNode& leaf = *model.m_nodes[1];
    ASSERT_EQ(root.m_faces.size(), 2u);
    EXPECT_EQ(root.m_faces[0].normal[2], 1);
    const struct {
        const C3dAnimNode* node;
        int32_t frame;
        uint16_t index;
        Vector3d normal;
    } cases[] = {
        {&root, 1, 0, {0, 1, 0}},      {&root, 1, 1, {0, 0, 0}},
        {&root, 2, 0xFFFF, {0, 0, 0}}, {&root, 3, 0, {0, 0, 0}},
        {&root, -1, 0, {0, 0, 0}},     {&leaf, 2, 1, {0, -1, 0}},  // shared normals serve every frame
        {&leaf, 0, 2, {0, 0, 0}},
    };
    // Unlike FrameNormals, which is empty for the leaf after frame 0, GetNormal falls back to the
    // shared set: frame 2, index 1 gives (0, -1, 0).
    for (const auto& c : cases) ExpectNear(c.node->GetNormal(c.frame, c.index), c.normal);
}

TEST_F(AnimModelRes, TruncatedAndOverwrittenFilesNeverReadPastTheirBytes) {
    // Refused copies report through a box. The recorder spans the whole run and its contents go
    // unchecked, because this test is about staying within the bytes.
    BoxRecorder boxes;
    model_test::ForEachDamagedCopy(WriteAnimModel(TwoNodeAnimModel(1, 3)), [](const std::string& bytes) {
        C3dAnimModelRes model;
        return Parse(model, bytes);
    });
}
