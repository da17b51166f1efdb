// Fuzz target: the item information script, run with its natives as at start-up, then read back.
#include "data/item_info_mgr.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunDataScript<CItemInfoMgr>("System/iteminfo.lub", data, size, [](CItemInfoMgr& mgr) {
        ItemDescTable table;
        mgr.SetItemInfo(table);
    });
    return 0;
}
