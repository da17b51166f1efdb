// Fuzz target: a replay file as a folder may hold it: its head and directory, every chunk, and the
// packet records played back to their end.
#include <cstdint>
#include <memory>
#include <vector>

#include "replay/replay_mgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CReplayMgr replay;
    auto store = std::make_unique<MemoryReplayStore>(std::vector<uint8_t>(data, data + size));
    if (!replay.OpenStore(std::move(store), CReplayMgr::kOpenForReading)) return 0;
    for (int id = 0; id <= CReplayMgr::kDirectorySize; ++id) replay.ReadChunk(id);
    replay.SeekToPackets();
    replay.SetMode(CReplayMgr::kPlaybackRunning);
    replay.m_playClock = UINT32_MAX;
    std::vector<uint8_t> buffer(20480);
    uint16_t id = 0, length = 0;
    while (replay.ReadNextPacket(buffer, &id, &length)) {
    }
    return 0;
}
