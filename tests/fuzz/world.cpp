// Fuzz target: a world file with its objects and stored scene tree.
#include "fuzz_support.h"
#include "res/world_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<C3dWorldRes>("fuzz.rsw", data, size, [](C3dWorldRes&) {});
    return 0;
}
