// Fuzz target: the state chunks of the client context and the entry-queue manager as a playback
// reads them, every reader over the same bytes after the reset a playback starts from.
#include <span>

#include "context/client_context.h"
#include "context/replay_state_chunks.h"
#include "fuzz_support.h"
#include "game/replay_state_chunk_ids.h"
#include "quest/entryqueue/entry_queue_mgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    if (!CEntryQueueMgr::GetInstance()) CEntryQueueMgr::CreateInstance();
    const std::span<const uint8_t> bytes(data, size);
    ResetForReplay(g_clientContext);
    for (int chunk = 3; chunk <= 13; ++chunk) ReadReplayStateChunk(chunk, bytes);
    return 0;
}
