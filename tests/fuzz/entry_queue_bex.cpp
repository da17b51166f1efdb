// Fuzz target: the binary entry-queue table, any count against any length.
#include "fuzz_support.h"
#include "table/table_mng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    fuzz::PutGameFile("Data/Table/EntryQueue.bex", data, size);
    CTableMng table;
    table.ReloadFromBex();
    for (const auto& [id, info] : table.EntryQueues()) (void)__builtin_strlen(info->m_imageName);
    return 0;
}
