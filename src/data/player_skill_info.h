// One skill of the player, a homunculus or a mercenary, as the skill windows and bars hold it.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct PlayerSkillInfo {
    PlayerSkillInfo() = default;

    // The script's texts, valid until the next script call; "Zero Skill" and "Unknown-Skill" when
    // the scripts do not answer.
    const char* GetSkillIdName() const;
    const char* GetSkillName() const;
    // The SP that using the skill at level costs; the level itself when the scripts do not answer.
    int32_t GetLevelUseSpAmount(int32_t level) const;

    int32_t m_isValid = 0;  // 1 for an entry of a skill list
    int32_t m_skillId = 0;
    uint32_t m_type = 0;
    int32_t m_level = 0;
    uint32_t m_spCost = 0;
    int32_t m_isUpgradable = 0;
    int32_t m_attackRange = 0;
    // The resource name of the skill's icon, a copy: the scripts' texts do not outlive their call.
    std::string m_skillName = "Unknown-Skill";
    int32_t m_treeX = 0, m_treeY = 0;  // cell on the skill-tree page
    uint32_t m_treeValue = 0;
    std::vector<std::pair<int32_t, int32_t>> m_needSkills;  // prerequisite (skill id, level)
};
