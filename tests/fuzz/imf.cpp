// Fuzz target: an image-frame file.
#include "fuzz_support.h"
#include "res/imf_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<CImfRes>("fuzz.imf", data, size, [](CImfRes&) {});
    return 0;
}
