// The client context's state chunks of a recording.
#include "context/replay_state_readers.h"

// Least stand-ins until the context's replay states are built: nothing is written or read.
int32_t ReadContextReplayChunk(int, std::span<const uint8_t>) { return -1; }
std::vector<uint8_t> WriteContextReplayChunk(int) { return {}; }
