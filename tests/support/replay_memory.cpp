// Replays held in memory.
#include "support/replay_memory.h"

#include <cstdint>
#include <memory>

namespace testing_support {

// Runs a writer over a memory store: extra chunks first, then the starting header, then the packet
// chunk with its records. RecordedBytes finishes the header and copies the result out.
ReplayBytes BuildReplayBytes(const std::vector<ReplayBytes>& packets,
                             const std::vector<std::pair<int, ReplayBytes>>& chunks) {
    CReplayMgr writer;
    writer.OpenStore(std::make_unique<MemoryReplayStore>(), CReplayMgr::kOpenForWriting);
    for (const auto& [id, bytes] : chunks) writer.WriteChunkVector(id, bytes, CReplayMgr::kAppendChunk);
    writer.WriteHeader(CReplayMgr::kHeaderStart);
    writer.BeginPacketChunk();
    for (const ReplayBytes& packet : packets) writer.WriteRecord(packet, CReplayMgr::kNoStamp, 0);
    return RecordedBytes(writer);
}

void PlayBackPackets(CReplayMgr& replay, const std::vector<ReplayBytes>& packets) {
    replay.OpenStore(std::make_unique<MemoryReplayStore>(BuildReplayBytes(packets)),
                     CReplayMgr::kOpenForReading);
    // The reader is moved to the first record before playback is switched on.
    replay.SeekToPackets();
    replay.SetMode(CReplayMgr::kPlaybackRunning);
}

void RecordIntoMemory(CReplayMgr& replay) {
    replay.OpenStore(std::make_unique<MemoryReplayStore>(), CReplayMgr::kOpenForWriting);
    replay.WriteHeader(CReplayMgr::kHeaderStart);
    replay.BeginPacketChunk();
    replay.SetMode(CReplayMgr::kRecording);
}

ReplayBytes RecordedBytes(CReplayMgr& replay) {
    // The final header has to be written before the bytes are copied, or the copy would carry the
    // starting one.
    replay.WriteHeader(CReplayMgr::kHeaderFinal);
    const auto* memory = dynamic_cast<const MemoryReplayStore*>(replay.Store());
    // With a store of another kind, or none, the cast gives null and the result is empty.
    return memory ? memory->m_bytes : ReplayBytes();
}

std::vector<ReplayBytes> ReplayPackets(const ReplayBytes& bytes) {
    CReplayMgr reader;
    std::vector<ReplayBytes> packets;
    // Bytes that the manager will not open give an empty list.
    if (!reader.OpenStore(std::make_unique<MemoryReplayStore>(bytes), CReplayMgr::kOpenForReading))
        return packets;
    reader.SeekToPackets();
    // Only read: the program's replay-playing flag stays as it was.
    reader.m_mode = CReplayMgr::kPlaybackRunning;
    // With the clock at its highest value no record's time lies ahead of it.
    reader.m_playClock = UINT32_MAX;
    // A 16-bit length is at most 65535, so any packet fits and the one buffer serves them all.
    std::vector<uint8_t> buffer(UINT16_MAX);
    uint16_t id = 0, length = 0;
    while (reader.ReadNextPacket(buffer, &id, &length))
        packets.emplace_back(buffer.begin(), buffer.begin() + length);
    return packets;
}

}  // namespace testing_support
