// Replays held in memory: built from packets and chunks, recorded into, and read back.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "replay/replay_mgr.h"

namespace testing_support {

using ReplayBytes = std::vector<uint8_t>;

// A finished replay: the chunks by id in the order given, then the packets as records with no
// time, so each is due at once.
ReplayBytes BuildReplayBytes(const std::vector<ReplayBytes>& packets,
                             const std::vector<std::pair<int, ReplayBytes>>& chunks = {});
// The manager plays the packets back: such a replay opened for reading, at its first record, in
// mode 7.
void PlayBackPackets(CReplayMgr& replay, const std::vector<ReplayBytes>& packets);
// The manager records into memory (mode 2), its header and packet chunk begun.
void RecordIntoMemory(CReplayMgr& replay);
// The bytes of a recording into memory, its header brought up to date.
ReplayBytes RecordedBytes(CReplayMgr& replay);
// The packets of a replay's bytes in file order, every one read whatever its time.
std::vector<ReplayBytes> ReplayPackets(const ReplayBytes& bytes);

}  // namespace testing_support
