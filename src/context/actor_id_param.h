// An actor id carried in a float launch argument: its 32 bits move unchanged, so ids above 2^24,
// which a float cannot hold as a number, reach the effect exactly.
#pragma once
#include <bit>
#include <cstdint>

inline float ActorIdAsLaunchParam(uint32_t id) { return std::bit_cast<float>(id); }
inline uint32_t ActorIdFromLaunchParam(float param) { return std::bit_cast<uint32_t>(param); }
