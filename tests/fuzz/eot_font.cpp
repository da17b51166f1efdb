// Fuzz target: an embedded font file (".eot"), read and installed as the client's font folder is.
#include <string>

#include "fuzz_support.h"
#include "platform/gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("fuzz.eot", data, size);
    static int serial = 0;  // a family of its own per input, so none is found installed already
    platform::gdi::LoadEmbeddedFontFile("fuzz.eot", "Fuzz Family " + std::to_string(serial++));
    return 0;
}
