// Lookups in the tables keyed by skill id.
#include "context/skill_id_table.h"

bool FindSkillValues(SkillIdTable table, int32_t skill, int32_t& a, int32_t& b) {
    bool found = false;
    ForEachSkillRange(table, [&](int32_t first, int32_t last, int32_t lineA, int32_t lineB) {
        if (found || skill < first || skill > last) return;
        found = true;
        a = lineA;
        b = lineB;
    });
    return found;
}

bool HoldsSkill(SkillIdTable table, int32_t skill) {
    int32_t a = 0, b = 0;
    return FindSkillValues(table, skill, a, b);
}
