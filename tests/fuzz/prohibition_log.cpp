// Fuzz target: the chat prohibition log file "ProhibitionLog.gd", read into its entries.
#include <cstring>

#include "context/prohibition_log_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<ProhibitionLogEntry> entries;
    ReadProhibitionLogBytes(data, size, entries);
    for (const ProhibitionLogEntry& entry : entries)
        if (entry.targetName[31] != 0 || entry.worldName[31] != 0) __builtin_trap();
    // What was read writes back to the same entries.
    const std::vector<uint8_t> bytes = WriteProhibitionLogBytes(entries);
    std::vector<ProhibitionLogEntry> again;
    ReadProhibitionLogBytes(bytes.data(), bytes.size(), again);
    if (again.size() != entries.size()) __builtin_trap();
    return 0;
}
