// Fuzz target: an embedded font file (".eot"), read and installed as the client's font folder is.
#include "fuzz_support.h"
#include "platform/gdi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("fuzz.eot", data, size);
    platform::gdi::LoadEmbeddedFontFile("fuzz.eot", "Fuzz Family");
    // Each input installs into an empty list, so none is found installed already and the list
    // does not grow with the run.
    platform::gdi::RemovePrivateFonts();
    return 0;
}
