// Which of a list of id ranges holds an id, answered from a table over the ids they span: packets
// ask by the thousand, where a binary search of the ranges costs several times more.
#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

class IdRangeIndex {
public:
    // A wider span is not tabled (Built() is false): the table would pass 128 KB.
    static constexpr int64_t kMostIds = int64_t(1) << 16;

    IdRangeIndex() = default;
    // Ranges with members first and last (inclusive); where two overlap, the earlier holds the id.
    template <typename Range>
    explicit IdRangeIndex(std::span<const Range> ranges) {
        if (ranges.empty() || int64_t(ranges.size()) >= kMostIds) return;
        int64_t lowest = ranges[0].first, highest = ranges[0].last;
        for (const Range& r : ranges) {
            lowest = std::min<int64_t>(lowest, r.first);
            highest = std::max<int64_t>(highest, r.last);
        }
        if (highest - lowest + 1 > kMostIds) return;
        m_firstId = lowest;
        m_positions.assign(size_t(highest - lowest + 1), 0);
        for (size_t i = ranges.size(); i-- > 0;)
            for (int64_t id = ranges[i].first; id <= ranges[i].last; ++id)
                m_positions[size_t(id - lowest)] = uint16_t(i + 1);
    }

    bool Built() const { return !m_positions.empty(); }
    // The position in the list of the range holding id, or -1.
    int Find(int64_t id) const {
        const int64_t at = id - m_firstId;
        if (at < 0 || at >= int64_t(m_positions.size())) return -1;
        return int(m_positions[size_t(at)]) - 1;
    }

private:
    int64_t m_firstId = 0;
    std::vector<uint16_t> m_positions;  // each id's range position + 1; 0 for none
};
