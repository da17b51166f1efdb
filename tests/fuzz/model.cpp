// Fuzz target: a scene model file with its node tree.
#include "fuzz_support.h"
#include "res/model_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<C3dModelRes>("fuzz.rsm", data, size, [](C3dModelRes&) {});
    return 0;
}
