// Fuzz target: the client-information file, loaded and applied as at start-up.
#include "app/client_info.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("data/clientinfo.xml", data, size);
    LoadClientInfo("clientinfo.xml");
    ResetClientInfo();
    return 0;
}
