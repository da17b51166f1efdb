// Fuzz target: a guild emblem, which comes from other players. A mutated compressed stream almost
// never passes its checksum, so the first byte chooses: 0 compresses the rest here, and the picture
// reader behind the stream gets the mutations; anything else stores the rest as it is.
#include <zlib.h>

#include <vector>

#include "fuzz_support.h"
#include "res/emblem_res.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto load = [](const uint8_t* bytes, size_t length) {
        fuzz::LoadResource<CEmblemRes>("fuzz.ebm", bytes, length, [](CEmblemRes&) {});
    };
    if (data[0] != 0) {
        load(data + 1, size - 1);
        return 0;
    }
    std::vector<uint8_t> packed(compressBound(static_cast<uLong>(size - 1)));
    uLongf length = static_cast<uLongf>(packed.size());
    if (compress2(packed.data(), &length, data + 1, static_cast<uLong>(size - 1), 1) == Z_OK)
        load(packed.data(), length);
    return 0;
}
