// Fuzz target: the champion monster script, run with its natives as at start-up, then read back.
#include "data/champion_monster_mgr.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::RunDataScript<CChampionMonsterMgr>("System/monster_size_effect.lub", data, size,
                                             [](CChampionMonsterMgr& mgr) {
                                                 for (const auto& [job, entry] : mgr.m_data) {
                                                     mgr.GetScale(job);
                                                     mgr.GetSizeEffect(job);
                                                 }
                                             });
    return 0;
}
