// Fuzz target: the resource name table, read and asked for aliases.
#include "fuzz_support.h"
#include "res/resource_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("data/ResNameTable.txt", data, size);
    static CResourceCache cache;
    cache.LoadResNameTable();
    cache.GetGatName("fuzzmap");
    return 0;
}
