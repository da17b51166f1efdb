// Fuzz target: the world-map table "mapPosTable.txt", scanned into groups, rectangles and bounds.
#include "context/client_context.h"
#include "context/text_tables.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    g_clientContext.TextTables().m_mapPosGroupCount = -1;
    g_clientContext.TextTables().ScanMapPosTable(reinterpret_cast<const char*>(data), size);
    for (const auto& group : g_clientContext.TextTables().m_mapPosGroups)
        for (const auto& [name, rect] : group) (void)g_clientContext.TextTables().m_mapPosAll.at(name);
    return 0;
}
