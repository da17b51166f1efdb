// Taking equipment off when the server says so, the guild-name tests, the skills granted outside
// the tree, and the resets when the player leaves a character or changes zone.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "context/equipment_sets.h"
#include "data/player_skill_info.h"

class CStateResets {
public:
    bool TakeOffEquipment(uint32_t location);
    // Taking off from the equipment or the special set alike.
    bool TakeOffFromSet(InventoryItem (&set)[CEquipmentSets::kEquipSlots], uint32_t location);
    int IsMemberOrMasterName(const std::string& name) const;
    int IsLookalikeMemberName(const std::string& name) const;
    PlayerSkillInfo& FindGrantedSkill(PlayerSkillInfo& out, int id) const;
    bool AddGrantedSkill(const PlayerSkillInfo& skill);
    void UpdateSkillLevelRise(PlayerSkillInfo& skill);
    void CheckSkillLevelRise(const PlayerSkillInfo& current, PlayerSkillInfo& shown);
    void ResetCharacterState();
    void ResetZoneState();
    // The player's item lists that the server sends again on a new map.
    void ClearMapLists();

    std::vector<PlayerSkillInfo> m_grantedSkills;
};
