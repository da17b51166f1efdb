// Fuzz target: a resource archive, opened as the client opens its archives, every entry read.
#include <string>

#include "core/archive.h"
#include "core/file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("fuzz.dpf", data, size);
    g_archiveSet.AddPak("fuzz.dpf");
    if (g_archiveSet.GetPakCount() == 1) {
        for (const CArchiveEntry& entry : g_archiveSet.GetPak(0).GetEntries()) {
            uint32_t length = 0;
            g_archiveSet.ReadFromPaks(entry.name.GetText(), length);
        }
    }
    g_archiveSet.RemoveAll();
    return 0;
}
