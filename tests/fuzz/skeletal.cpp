// Fuzz target: a skeletal model file, loaded with its textures and meshes and posed once.
#include "fuzz_support.h"
#include "res/granny_model_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<C3dGrannyModelRes>("fuzz_1.gr2", data, size, [](C3dGrannyModelRes& model) {
        model.SampleWorldPose(0.5f, nullptr);
        for (int mesh = 0; mesh < model.GetMeshCount(); ++mesh) model.GetMeshTriangleCount(mesh);
    });
    return 0;
}
