// Fuzz target: an animated model file.
#include "fuzz_support.h"
#include "res/anim_model_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<C3dAnimModelRes>("fuzz.rsx", data, size, [](C3dAnimModelRes&) {});
    return 0;
}
