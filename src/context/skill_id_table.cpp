// Lookups in the tables keyed by skill id.
#include "context/skill_id_table.h"

#include <algorithm>

SkillIdIndex::SkillIdIndex(SkillIdTable table) {
    // Each range adds only the ids no earlier line took, so the first line keeps them.
    ForEachSkillRange(table, [&](int32_t first, int32_t last, int32_t a, int32_t b) {
        std::vector<Range> pieces;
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
    constexpr int64_t kMostIdsByIndex = 1 << 16;
    if (m_ranges.empty() || m_ranges.size() >= kMostIdsByIndex) return;
    const int64_t span = int64_t(m_ranges.back().last) - m_ranges.front().first + 1;
    if (span > kMostIdsByIndex) return;
    m_firstId = m_ranges.front().first;
    m_rangeById.assign(size_t(span), 0);
    for (size_t i = 0; i < m_ranges.size(); ++i)
        for (int64_t id = m_ranges[i].first; id <= m_ranges[i].last; ++id)
            m_rangeById[size_t(id - m_firstId)] = uint16_t(i + 1);
}

const SkillIdIndex::Range* SkillIdIndex::RangeOf(int32_t skill) const {
    if (!m_rangeById.empty()) {
        const int64_t at = int64_t(skill) - m_firstId;
        if (at < 0 || at >= int64_t(m_rangeById.size())) return nullptr;
        const uint16_t number = m_rangeById[size_t(at)];
        return number ? &m_ranges[number - 1] : nullptr;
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
