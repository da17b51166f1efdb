// Fuzz target: the town script (the mini-map marks), run with its natives as at start-up, then read back.
#include "data/town_info_mgr.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunDataScript<CTownInfoMgr>("System/Towninfo.lub", data, size, [](CTownInfoMgr& mgr) {
        for (const auto& [map, marks] : mgr.m_towns)
            for (int32_t i = -1; i <= static_cast<int32_t>(marks.size()); ++i) mgr.GetTownInfoList(map, i);
    });
    return 0;
}
