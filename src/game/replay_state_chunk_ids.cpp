// The context's state chunks by id, with the entry-queue manager's in chunk 12's place.
#include "game/replay_state_chunk_ids.h"

#include "context/replay_state_readers.h"
#include "quest/entryqueue/entry_queue_mgr.h"

namespace {

constexpr int kEntryQueueChunk = 12;

}  // namespace

int32_t ReadReplayStateChunk(int chunk, std::span<const uint8_t> bytes) {
    if (chunk != kEntryQueueChunk) return ReadContextReplayChunk(chunk, bytes);
    CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance();
    return queues ? queues->ReadReplayEntryQueue(bytes) : -1;
}

std::vector<uint8_t> WriteReplayStateChunk(int chunk) {
    if (chunk != kEntryQueueChunk) return WriteContextReplayChunk(chunk);
    std::vector<uint8_t> out;
    if (const CEntryQueueMgr* queues = CEntryQueueMgr::GetInstance()) queues->WriteReplayEntryQueue(out);
    return out;
}
