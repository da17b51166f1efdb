// Tables keyed by skill id, kept as data: a line of values followed by the ids and id ranges that
// take them, so each table reads as its list of rows.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "core/id_range_index.h"

// One entry of a table: a skill id, a range of ids ({first, last}), or, made by SkillValues, the
// values of the ids that follow it.
struct SkillIdEntry {
    int32_t first, last;
    bool isValues = false;

    constexpr SkillIdEntry(int32_t id) : first(id), last(id) {}  // NOLINT: rows list bare ids
    constexpr SkillIdEntry(int32_t firstId, int32_t lastId) : first(firstId), last(lastId) {}
};

constexpr SkillIdEntry SkillValues(int32_t a, int32_t b = 0) {
    SkillIdEntry entry(a, b);
    entry.isValues = true;
    return entry;
}

using SkillIdTable = std::span<const SkillIdEntry>;

// Calls f(first, last, a, b) for every id range of the table, with the values of its line; ranges
// before any line take (0, 0).
template <typename F>
void ForEachSkillRange(SkillIdTable table, F f) {
    int32_t a = 0, b = 0;
    for (const SkillIdEntry& entry : table) {
        if (entry.isValues) {
            a = entry.first;
            b = entry.last;
        } else {
            f(entry.first, entry.last, a, b);
        }
    }
}

// A table's ranges sorted by id, each id kept with the values of the first line that lists it, so a
// skill is found without walking the whole table.
class SkillIdIndex {
public:
    explicit SkillIdIndex(SkillIdTable table);
    // The values of the first line that lists skill; false when none does.
    bool Find(int32_t skill, int32_t& a, int32_t& b) const;
    // Whether a range of the table holds skill.
    bool Holds(int32_t skill) const;

private:
    struct Range {
        int32_t first, last, a, b;
    };
    const Range* RangeOf(int32_t skill) const;

    std::vector<Range> m_ranges;  // disjoint, by first
    IdRangeIndex m_byId;          // not built where the ids span too far; the binary search serves then
};
