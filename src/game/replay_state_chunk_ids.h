// The state chunks a recording takes of the client context and of the entry-queue manager, which
// stands in chunk 12's place.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

// Applies the recorded chunk of that id (3, 4, 6-13); the stop offset, or -1.
int32_t ReadReplayStateChunk(int chunk, std::span<const uint8_t> bytes);
// The chunk of that id (3, 4, 6-13) for a new recording; empty for one that holds nothing.
std::vector<uint8_t> WriteReplayStateChunk(int chunk);
