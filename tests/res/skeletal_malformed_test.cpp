// Malformed model files are refused whole: broken containers and JSON, indices and joints out of
// range, accessors past their data, animations without keys, node cycles, outside references.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/skeletal.h"
#include "res/granny_model_res.h"
#include "res/skeletal_fixture.h"

using namespace platform;
using skeletal_test::TwoBoneModel;

namespace {

// Damages a good two-bone model in one way per case and expects both the memory reader and the
// resource loader to refuse it. Edited changes the model before it is written, EditedJson changes
// the JSON of the written file, and a few cases work on raw bytes. One test loads the undamaged
// model first, so a refusal can be put down to the edit.
std::string Glb(const GltfModel& m) { return WriteGltfBinary(m); }

// The model's glTF with one text replaced in its JSON.
std::string EditedJson(const std::string& from, const std::string& to) {
    const std::string glb = Glb(TwoBoneModel());
    uint32_t length;
    // A binary glTF has a 12-byte header, then the JSON chunk's length at 12, its type at 16 and
    // its text at 20. The next chunk has 8 bytes of length and type, so its data starts at 20 +
    // length + 8.
    std::memcpy(&length, glb.data() + 12, 4);
    std::string json = glb.substr(20, length);
    const size_t at = json.find(from);
    // If the text is not found, the test fails and names it; otherwise an unedited good file would
    // pass for a damaged one.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) json.replace(at, from.size(), to);
    return WriteGlb(json, glb.substr(28 + length));
}

// The edit happens before writing, so the container and its lengths still fit together and just
// the content is wrong.
GltfModel Edited(const std::function<void(GltfModel&)>& edit) {
    GltfModel m = TwoBoneModel();
    edit(m);
    return m;
}

struct Bad {
    const char* what;
    std::string bytes;
};

std::vector<Bad> BadFiles() {
    const std::string good = Glb(TwoBoneModel());
    std::string badMagic = good;
    badMagic[0] = 'X';
    return {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"bad magic", badMagic},
        {"not JSON", WriteGlb("{\"asset\":{\"version\":\"2.0\"},\"nodes\":[{", "")},
        {"no version", WriteGlb("{\"nodes\":[]}", "")},
        {"joint beyond the skin", Glb(Edited([](GltfModel& m) { m.meshes[0].vertices[1].joints[0] = 2; }))},
        {"index beyond the vertices", Glb(Edited([](GltfModel& m) { m.meshes[0].indices[2] = 3; }))},
        {"animation without keys", Glb(Edited([](GltfModel& m) {
             // Times and values are cleared together, so the counts still agree and the lack of
             // keys is the sole fault.
             m.animations[0].channels[0].times.clear();
             m.animations[0].channels[0].values.clear();
         }))},
        {"keys without values",
         Glb(Edited([](GltfModel& m) { m.animations[0].channels[1].values.resize(3); }))},
        {"keys going back in time", Glb(Edited([](GltfModel& m) {
             m.animations[0].channels[0].times = {1, 0};
         }))},
        {"channel on a missing node", EditedJson("\"target\":{\"node\":1", "\"target\":{\"node\":9")},
        {"cubic spline keys", EditedJson("\"LINEAR\"", "\"CUBICSPLINE\"")},
        {"accessor past its view",
         EditedJson("\"count\":3,\"type\":\"VEC3\"", "\"count\":300,\"type\":\"VEC3\"")},
        {"node that is its own child", EditedJson("\"children\":[1]", "\"children\":[0]")},
        {"mesh on a missing skin", EditedJson("\"skin\":0", "\"skin\":4")},
        {"buffer in an outside file",
         EditedJson("\"buffers\":[{", "\"buffers\":[{\"uri\":\"/etc/hostname\",")},
    };
}

class MalformedModel : public skeletal_test::SkeletalFolderTest {};

}  // namespace

TEST_F(MalformedModel, TheGoodFileLoadsSoEachEditIsWhatBreaksIt) {
    // Each temporary lives until the end of the full expression, so the pointer holds during the
    // call.
    GrannyFile* file =
        GrannyReadEntireFileFromMemory(uint32_t(Glb(TwoBoneModel()).size()), Glb(TwoBoneModel()).data());
    ASSERT_NE(file, nullptr);
    const GrannyFileInfo* info = GrannyGetFileInfo(file);
    EXPECT_EQ(info->Models.size(), 1u);
    EXPECT_EQ(info->Models[0]->MeshBindings.size(), 2u);
    EXPECT_EQ(info->Animations.size(), 1u);
    GrannyFreeFile(file);
}

TEST_F(MalformedModel, IsRefusedByTheLayerAndTheModelLoadReportsIt) {
    for (const Bad& bad : BadFiles()) {
        EXPECT_EQ(GrannyReadEntireFileFromMemory(uint32_t(bad.bytes.size()), bad.bytes.data()), nullptr)
            << bad.what;
        PutData("model\\3dmob\\bad_2.gr2", bad.bytes);
        // Recorder and resource are new for each case, so exactly one box is expected and none
        // carries over from the case before.
        testing_support::BoxRecorder boxes;
        C3dGrannyModelRes res;
        EXPECT_FALSE(res.Load("model\\3dmob\\bad_2.gr2")) << bad.what;
        // An empty file is reported as one that cannot be found; other damage gets the loader's
        // own message.
        const std::string expected = bad.bytes.empty()
                                         ? "Cannot find File : model\\3dmob\\bad_2.gr2"
                                         : "Unable to load file .gr2 (C3dGrannyModelRes :: Load)";
        ASSERT_EQ(boxes.boxes.size(), 1u) << bad.what;
        EXPECT_EQ(boxes.boxes[0].text, expected) << bad.what;
    }
}
