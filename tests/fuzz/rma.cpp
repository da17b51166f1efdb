// Fuzz target: a model action script.
#include "fuzz_support.h"
#include "res/rma_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<CRmaRes>("fuzz.rma", data, size, [](CRmaRes&) {});
    return 0;
}
