// Fuzz target: a palette file.
#include "fuzz_support.h"
#include "res/palette_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<CPaletteRes>("fuzz.pal", data, size, [](CPaletteRes&) {});
    return 0;
}
