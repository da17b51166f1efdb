// Fuzz target: a '#'-separated text table in each reading mode; mode 0 is the message table's.
#include <vector>

#include "core/table_reader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("data/msgStringTable.txt", data, size);
    CTableReader reader;
    for (int mode = 0; mode < 3; ++mode) {
        std::vector<char*> tokens;
        reader.ReadTokens(tokens, "msgStringTable.txt", mode);
        for (const char* token : tokens)
            if (token) (void)__builtin_strlen(token);
    }
    return 0;
}
