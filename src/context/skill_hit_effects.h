// The effects a landing skill launches on its user and the value its hit record carries to the
// target, by skill id.
#pragma once
#include <cstdint>
#include <vector>

class CSkillHitEffects {
public:
    void InitSkillHitEffectTables();
    // -1 for an id outside 0-5300.
    int GetSkillUserHitEffect(int id) const;
    int GetSkillTargetHitValue(int id) const;

    // By skill id 0-5300; -1 for none.
    std::vector<int32_t> m_skillTargetHitValues;
    std::vector<int32_t> m_skillUserHitEffects;
};
