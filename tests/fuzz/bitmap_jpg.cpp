// Fuzz target: a JPEG picture, loaded as a bitmap resource (the reader is chosen by the extension).
#include "fuzz_support.h"
#include "res/bitmap_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::LoadResource<CBitmapRes>("fuzz.jpg", data, size, [](CBitmapRes&) {});
    return 0;
}
