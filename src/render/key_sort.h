// Sorting render-list entries by their float key, equal keys kept in the order they stand: a radix sort
// over the keys' bits, which touches each entry a few times where a comparison sort compares it a dozen
// times, in lists of thousands each frame.
#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The key's bits as an unsigned number that orders as the float does, -0 with +0.
inline uint32_t SortableKeyBits(float key) {
    const uint32_t bits = std::bit_cast<uint32_t>(key + 0.0f);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

// Sorts entries (T has a float `key`) by key; entries of equal keys keep their order. scratch is
// storage for the passes, kept by the caller between sorts.
template <class T>
void SortByKey(std::vector<T>& entries, std::vector<T>& scratch) {
    if (entries.size() < 2) return;
    std::array<std::array<uint32_t, 256>, 4> counts{};
    for (const T& e : entries) {
        const uint32_t bits = SortableKeyBits(e.key);
        for (size_t b = 0; b < 4; ++b) ++counts[b][(bits >> (8 * b)) & 0xFF];
    }
    scratch.resize(entries.size());
    std::vector<T>*from = &entries, *to = &scratch;
    for (size_t b = 0; b < 4; ++b) {
        std::array<uint32_t, 256>& at = counts[b];
        // A byte all keys share orders nothing.
        if (at[(SortableKeyBits(entries.front().key) >> (8 * b)) & 0xFF] == entries.size()) continue;
        uint32_t next = 0;
        for (uint32_t& c : at) next += std::exchange(c, next);
        for (const T& e : *from) (*to)[at[(SortableKeyBits(e.key) >> (8 * b)) & 0xFF]++] = e;
        std::swap(from, to);
    }
    if (from != &entries) entries.swap(scratch);
}
