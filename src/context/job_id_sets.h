// Sets of ids written as ranges, for the job and item tables of the id rules.
#pragma once
#include <cstdint>
#include <span>

// first..last, both included; one id is a range of one.
struct IdRange {
    constexpr IdRange(int32_t id) : first(id), last(id) {}  // NOLINT: a lone id reads as itself
    constexpr IdRange(int32_t from, int32_t to) : first(from), last(to) {}
    int32_t first;
    int32_t last;
};

using IdSet = std::span<const IdRange>;

constexpr bool InIdSet(IdSet set, int32_t id) {
    for (const IdRange& range : set)
        if (id >= range.first && id <= range.last) return true;
    return false;
}
