// Fuzz target: a replay file as a folder may hold it, played as the client plays a downloaded one:
// its head and directory, every chunk, then its packet records at speed 4 on a manual clock into the
// game mode's packet dispatch on a small written map, frame by frame to the recording's end.
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz_game_mode.h"
#include "fuzz_support.h"
#include "game/game_mode.h"
#include "platform/clock.h"
#include "replay/replay_mgr.h"

namespace replay_file_fuzz {

constexpr uint32_t kClockStartMs = 100000, kFrameMs = 16;
// Enough for every record an input of the driver's sizes can hold, and for the clock's run-up.
constexpr int kMostFrames = 4096;

// Frames until the recording's end. A frame that plays nothing moves the clock half-way to the end,
// so records far apart in recorded time, and the end itself, come in few frames.
void PlayToTheEnd(CGameMode& mode, CReplayMgr& replay) {
    for (int frame = 0; frame < kMostFrames && mode.m_loopCond; ++frame) {
        const uint32_t before = replay.m_packetCount;
        fuzz::PumpFrame(mode);
        if (!replay.AdvanceClock() || replay.m_mode != CReplayMgr::kPlaybackRunning) return;
        const float speed = replay.m_speedFactor;
        const uint32_t left = replay.m_totalTime - replay.m_playClock;
        const bool idle = replay.m_packetCount == before;
        platform::SleepMs(idle ? static_cast<uint32_t>(left / speed / 2) + 1 : kFrameMs);
    }
}

}  // namespace replay_file_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    platform::UseManualClock(true, replay_file_fuzz::kClockStartMs);
    CGameMode* mode = fuzz::GameModeOnMap();
    CReplayMgr& replay = *GetReplayMgr();
    auto store = std::make_unique<MemoryReplayStore>(std::vector<uint8_t>(data, data + size));
    if (mode && replay.OpenStore(std::move(store), CReplayMgr::kOpenForReading)) {
        std::vector<uint8_t> chunk(size);
        for (int id = 0; id <= CReplayMgr::kDirectorySize; ++id) replay.ReadChunkInto(id, chunk);
        replay.SetMode(CReplayMgr::kPlaybackHeld);
        replay.ResetCounters();
        replay.SeekToPackets();
        while (replay.GetSpeedIndex() != 5) replay.SpeedUp();
        replay.StartClock();
        replay.SetMode(CReplayMgr::kPlaybackRunning);
        replay_file_fuzz::PlayToTheEnd(*mode, replay);
    }
    fuzz::ClearAfterInput(mode);
    // The driver times its budget by the real clock.
    platform::UseManualClock(false);
    return 0;
}
