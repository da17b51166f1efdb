// Fuzz target: an effect animation file.
#include "fuzz_support.h"
#include "res/effect_anim_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<CEZeffectRes>("fuzz.str", data, size, [](CEZeffectRes&) {});
    return 0;
}
