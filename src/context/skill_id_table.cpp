// Lookups in the tables keyed by skill id.
#include "context/skill_id_table.h"

#include <algorithm>

// Cuts a table's lines into disjoint ranges sorted by first id, then tells which range holds a
// skill and with which values. The constructor trims each new range against those already kept.
// Find and Holds both go through RangeOf, which asks m_byId when that was built and otherwise runs
// a binary search over m_ranges, which relies on their order.
SkillIdIndex::SkillIdIndex(SkillIdTable table) {
    // Each range adds only the ids no earlier line took, so the first line keeps them.
    ForEachSkillRange(table, [&](int32_t first, int32_t last, int32_t a, int32_t b) {
        std::vector<Range> pieces;
        // The 64-bit type lets next step past a range ending at INT32_MAX without overflow. With
        // 5-8 taken, adding 3-10 yields the pieces 3-4 and 9-10.
        int64_t next = first;
        for (const Range& taken : m_ranges) {
            if (taken.last < next) continue;
            if (taken.first > last) break;
            if (taken.first > next) pieces.push_back({int32_t(next), taken.first - 1, a, b});
            next = int64_t(taken.last) + 1;
        }
        if (next <= last) pieces.push_back({int32_t(next), last, a, b});
        m_ranges.insert(m_ranges.end(), pieces.begin(), pieces.end());
        std::sort(m_ranges.begin(), m_ranges.end(),
                  [](const Range& l, const Range& r) { return l.first < r.first; });
    });
    m_byId = IdRangeIndex(std::span<const Range>(m_ranges));
}

const SkillIdIndex::Range* SkillIdIndex::RangeOf(int32_t skill) const {
    if (m_byId.Built()) {
        const int at = m_byId.Find(skill);
        return at < 0 ? nullptr : &m_ranges[size_t(at)];
    }
    const auto after = std::upper_bound(m_ranges.begin(), m_ranges.end(), skill,
                                        [](int32_t s, const Range& r) { return s < r.first; });
    if (after == m_ranges.begin()) return nullptr;
    const Range& range = *(after - 1);
    return skill <= range.last ? &range : nullptr;
}

bool SkillIdIndex::Find(int32_t skill, int32_t& a, int32_t& b) const {
    const Range* range = RangeOf(skill);
    if (!range) return false;
    a = range->a;
    b = range->b;
    return true;
}

bool SkillIdIndex::Holds(int32_t skill) const { return RangeOf(skill) != nullptr; }
