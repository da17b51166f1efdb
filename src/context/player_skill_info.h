// PlayerSkillInfo: one skill as the server describes it and the skill tree places it.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

struct PlayerSkillInfo {
    int32_t m_isValid = 0;  // 0: no skill; every lookup that finds nothing answers such a record
    int32_t m_skillId = 0;
    int32_t m_type = 0;
    int32_t m_level = 0;
    int32_t m_spcost = 0;
    int32_t m_upgradable = 0;
    int32_t m_attackRange = 0;
    const char* m_skillName = "Unknown-Skill";
    int32_t m_treePos[2] = {0, 0};  // -1 in the first: no place in the tree
    int32_t m_treeValue = 0;
    std::vector<std::pair<int32_t, int32_t>> m_needSkills;  // skill id, level
};
