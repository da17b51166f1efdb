// The client context's state chunks of a played-back recording.
#pragma once
#include <cstdint>
#include <span>

// Applies the recorded chunk of that id (4, 6-13) to the context; the stop offset, or -1.
int32_t ReadContextReplayChunk(int chunk, std::span<const uint8_t> bytes);
