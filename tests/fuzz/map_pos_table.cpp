// Fuzz target: the world-map table "mapPosTable.txt", scanned into groups, rectangles and bounds.
#include "context/client_context.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    g_clientContext.m_mapPosGroupCount = -1;
    g_clientContext.ScanMapPosTable(reinterpret_cast<const char*>(data), size);
    for (const auto& group : g_clientContext.m_mapPosGroups)
        for (const auto& [name, rect] : group) (void)g_clientContext.m_mapPosAll.at(name);
    return 0;
}
