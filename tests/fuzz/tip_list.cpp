// Fuzz target: the tips-of-the-day text, cut into tips as the tip window reads it.
#include <string>

#include "data/tip_list.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    CTipList::ParseTips(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
