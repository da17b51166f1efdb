// Fuzz target: the client context's state chunks as a playback reads them, every reader over the
// same bytes after the reset a playback starts from.
#include <span>

#include "context/client_context.h"
#include "context/replay_state_chunks.h"
#include "context/replay_state_readers.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    const std::span<const uint8_t> bytes(data, size);
    ResetForReplay(g_clientContext);
    for (int chunk = 3; chunk <= 13; ++chunk) ReadContextReplayChunk(chunk, bytes);
    return 0;
}
