// The skill hit effect tables: what a landing skill launches on its user and hands to its target.
#include "context/skill_hit_effects.h"
#include "context/skill_id_table.h"

namespace {

// Valid ids run from 0 to 5300. Both tables get this size, and the fill writes without a bounds
// check, so a skill listed below must stay under it.
constexpr size_t kSkillHitTableSize = 5301;

// The entry of the skill id, -1 outside the table: the id comes from the server.
int32_t HitTableEntry(const std::vector<int32_t>& table, int id) {
    // The cast turns a negative id into a huge one, so -1 fails the same upper check as an id that
    // is too large. The second check covers a table that is still empty before it has been filled,
    // which then answers -1 as well.
    const auto index = static_cast<uint32_t>(id);
    return index < kSkillHitTableSize && index < table.size() ? table[index] : -1;
}

// clang-format off
// SkillValues(value), then the skills that take it.
constexpr SkillIdEntry kUserHitEffects[] = {
    SkillValues(16), 7, {50, 53},     SkillValues(15), 13,     SkillValues(96), 80,     SkillValues(62), 81,
    SkillValues(93), 84, 341,         SkillValues(89), 89, 664, 723,                    SkillValues(101), 108,
    SkillValues(103), 112,            SkillValues(104), 114,   SkillValues(174), 162,   SkillValues(177), 163,
    SkillValues(173), 164,            SkillValues(175), 165,   SkillValues(179), 166,   SkillValues(178), 167,
    SkillValues(172), 168,            SkillValues(176), 169,   SkillValues(183), 173,   SkillValues(185), 175,
    SkillValues(451), 340,            SkillValues(454), 663, {666, 668}, 678,           SkillValues(1053), 724,
};

// Separate from the user table: skill 7 has 16 there and 17 here. That is why the ranges for value
// 1 stop at 6 and resume at 8; widening them over 7 would give that skill two values.
constexpr SkillIdEntry kTargetHitValues[] = {
    SkillValues(0), 0,
    SkillValues(1), {1, 6}, {8, 11}, 13, 17, {22, 41}, {43, 53}, 135, 267, 273, 371, 372, 382, 394, 499,
        689, 690, 1001, 1009, 2031, 2033, 2329, 2448, 2518,
    SkillValues(2), 1016,
    SkillValues(17), 7,        SkillValues(28), 15, 88,   SkillValues(23), 16,       SkillValues(10), 42,
    SkillValues(140), 54,      SkillValues(81), 56, 58, 397,                         SkillValues(3), 59,
    SkillValues(73), 62, 115,  SkillValues(84), 66,       SkillValues(88), 67,       SkillValues(76), 74,
    SkillValues(75), 75,       SkillValues(87), 76,       SkillValues(85), 78,       SkillValues(94), 84,
    SkillValues(152), 68, 77, 79, 156, 189, 2038,         SkillValues(49), 80, 81, 83, 186, 534, 654,
    SkillValues(52), 85, 187,  SkillValues(51), 89, 184, 537, 720, 723, 2203, 2204, 2447,
    SkillValues(147), {90, 92}, 185,                      SkillValues(60), 93,       SkillValues(115), 129, 381,
    SkillValues(122), 136, 272, 2005, 2022,               SkillValues(132), 137,     SkillValues(124), 140,
    SkillValues(170), 153,     SkillValues(181), 159,     SkillValues(186), 171,     SkillValues(191), 172,
    SkillValues(125), 176,     SkillValues(193), 178,     SkillValues(194), 179,     SkillValues(195), 180,
    SkillValues(196), 181,     SkillValues(197), 182,     SkillValues(192), 188,     SkillValues(184), 190,
    SkillValues(198), 191,     SkillValues(182), 192, 2449,                          SkillValues(216), 199, 2210,
    SkillValues(217), 200,     SkillValues(212), 202,     SkillValues(452), 341,     SkillValues(1052), 722,
    SkillValues(183), 2304,
};
// clang-format on

void FillSkillHitTable(std::vector<int32_t>& values, SkillIdTable table) {
    // Resets every entry first, so a repeated fill keeps nothing from before and unlisted skills
    // read -1.
    values.assign(kSkillHitTableSize, -1);
    ForEachSkillRange(table, [&](int32_t first, int32_t last, int32_t value, int32_t) {
        // Both ends of the range are included. If two ranges share a skill, the one visited later
        // wins.
        for (int32_t skill = first; skill <= last; ++skill) values[size_t(skill)] = value;
    });
}

}  // namespace

// Has to run before the lookups can find anything; until then both answer -1 for every id. The two
// tables are filled independently, so their order does not matter.
void CSkillHitEffects::InitSkillHitEffectTables() {
    FillSkillHitTable(m_skillUserHitEffects, kUserHitEffects);
    FillSkillHitTable(m_skillTargetHitValues, kTargetHitValues);
}

// An unlisted skill and an id outside the table give the same -1, so the caller cannot tell them
// apart.
int CSkillHitEffects::GetSkillUserHitEffect(int id) const { return HitTableEntry(m_skillUserHitEffects, id); }

// Here 0 is a real value, given to skill 0, and differs from the -1 of an unlisted skill. Callers
// should compare with -1 and not merely test for zero.
int CSkillHitEffects::GetSkillTargetHitValue(int id) const {
    return HitTableEntry(m_skillTargetHitValues, id);
}
