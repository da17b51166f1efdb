// The client context's state chunks of a recording: written when it starts, read when it plays.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

// Applies the recorded chunk of that id (3, 4, 6-11, 13) to the context; the stop offset, or -1.
// Chunk 12 belongs to the entry-queue manager, above the context.
int32_t ReadContextReplayChunk(int chunk, std::span<const uint8_t> bytes);
// The context's chunk of that id (3, 4, 6-11, 13) for a new recording; empty for one that holds nothing.
std::vector<uint8_t> WriteContextReplayChunk(int chunk);
