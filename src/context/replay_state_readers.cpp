// The client context's state chunks of a played-back recording.
#include "context/replay_state_readers.h"

// Least stand-in until the context's replay states are built: nothing is read.
int32_t ReadContextReplayChunk(int, std::span<const uint8_t>) { return -1; }
