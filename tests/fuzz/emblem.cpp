// Fuzz target: a guild emblem, which comes from other players.
#include "fuzz_support.h"
#include "res/emblem_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<CEmblemRes>("fuzz.ebm", data, size, [](CEmblemRes&) {});
    return 0;
}
