// The job sets the character's appearance and drawing rules share.
#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>

// Jobs that hold a weapon in each hand.
inline constexpr int32_t kPcTwoWeaponJobs[] = {12, 4013, 4035, 4059, 4065, 4101};
// The job that hovers above its shadow.
inline constexpr int32_t kPcHoveringJob = 4048;

template <size_t N>
bool InJobSet(const int32_t (&set)[N], int32_t job) {
    return std::find(std::begin(set), std::end(set), job) != std::end(set);
}
