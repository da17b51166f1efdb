// The skill lists of the player, the homunculus, the mercenary and the guild, the extra skills and
// the three pages of the skill tree.
#pragma once
#include <list>

#include "data/player_skill_info.h"

struct SkillTreeHooks;

// Lookups answer copies, an empty record (valid flag 0) when nothing is found; each Add answers
// whether it appended.
class CSkillLists {
public:
    using SkillList = std::list<PlayerSkillInfo>;
    static constexpr int kSkillTreePages = 3;

    PlayerSkillInfo GetPlayerSkill(int id) const;
    PlayerSkillInfo GetHomunSkill(int id) const;
    PlayerSkillInfo GetMercenarySkill(int id) const;
    PlayerSkillInfo GetPlayerSkillAt(int position) const;
    PlayerSkillInfo GetHomunSkillAt(int position) const;
    PlayerSkillInfo GetMercenarySkillAt(int position) const;
    PlayerSkillInfo GetGuildSkillAt(int position) const;
    // From the homunculus's, the mercenary's or the player's list by the id's range.
    PlayerSkillInfo GetSkill(int id) const;
    bool AddPlayerSkill(const PlayerSkillInfo& skill, bool refresh);
    bool AddPlayerSkillWithType(const PlayerSkillInfo& skill, bool refresh);
    bool AddHomunSkill(const PlayerSkillInfo& skill, bool refresh);
    bool AddMercenarySkill(const PlayerSkillInfo& skill, bool refresh);
    bool AddGuildSkill(const PlayerSkillInfo& skill);
    void AddExtraSkill(PlayerSkillInfo skill);
    static void ClearSkillList(SkillList& list) { list.clear(); }
    // A tree skill goes back to its level before the pending raise and to the end of its page;
    // any other leaves the extra skills. The skill windows refresh either way.
    void RemoveSkill(int id);
    // The tree's record of the skill, pages in order; null when no page holds it.
    PlayerSkillInfo* FindSkill(int id);
    void UpdateSkillTreeEntry(PlayerSkillInfo skill);
    void InitSkillTree();
    // What the tree scripts add: a skill at its cell, and a prerequisite of a skill already there.
    void AddSkillTreeEntry(int page, int id, const char* name, int x, int y, int value);
    void AddSkillTreeNeed(int id, int needId, int needLevel);
    int RefreshHomunSkillWnds();
    int RefreshMercenarySkillWnds();
    void RefreshSkillWnds();

    SkillList m_guildSkills;
    SkillList m_playerSkills;
    SkillList m_homunSkills;
    SkillList m_mercSkills;
    SkillList m_skillTreePages[kSkillTreePages];
    SkillList m_extraSkills;
    // 1 when the last skill list held skill 336 without 409 or 410; the mouse-over reads it.
    int32_t m_hasSkill336 = 0;
    int32_t m_guildSkillPoints = 0;
};

// The skill-tree natives' hooks into the skill lists.
SkillTreeHooks ClientSkillTreeHooks();
