// The skills the server grants outside the tree, the bookkeeping of skill levels the skill window
// asked to raise, and the resets when the player leaves a character or changes zone.
#include "context/client_context.h"

PlayerSkillInfo& CClientContext::FindGrantedSkill(PlayerSkillInfo& out, int id) const {
    for (const PlayerSkillInfo& skill : m_grantedSkills) {
        if (skill.m_skillId == id) return out = skill;
    }
    out = PlayerSkillInfo();
    out.m_skillId = -1;
    return out;
}

bool CClientContext::AddGrantedSkill(const PlayerSkillInfo& skill) {
    for (PlayerSkillInfo& granted : m_grantedSkills) {
        if (granted.m_skillId == skill.m_skillId) {
            granted.m_level = skill.m_level;
            granted.m_spCost = skill.m_spCost;
            granted.m_attackRange = skill.m_attackRange;
            return false;
        }
    }
    m_grantedSkills.push_back(skill);
    return true;
}

// A level between the old and the asked one is a step on the way: the record shows the asked level
// until the server reaches it. The old level again, or one past the asked, ends the rise.
void CClientContext::UpdateSkillLevelRise(PlayerSkillInfo& skill) {
    const auto rise = m_skillLevelRises.find(skill.m_skillId);
    if (rise != m_skillLevelRises.end()) {
        auto& [oldLevel, newLevel] = rise->second;
        const int level = skill.m_level;
        if (level != oldLevel && level <= newLevel) {
            if (oldLevel < level && level < newLevel) {
                oldLevel = level;
                skill.m_level = newLevel;
            }
        } else {
            m_skillLevelRiseDone.push_back(skill.m_skillId);
        }
    }
    ForgetDoneSkillLevelRises();
}

void CClientContext::CheckSkillLevelRise(const PlayerSkillInfo& current, PlayerSkillInfo& shown) {
    const auto rise = m_skillLevelRises.find(shown.m_skillId);
    if (rise == m_skillLevelRises.end()) return;
    shown.m_level = rise->second.first;
    if (current.m_level == rise->second.second) m_skillLevelRiseDone.push_back(current.m_skillId);
}

void CClientContext::ResetCharacterState() {
    ClearShopLists();
    m_exchangeAmount = 0;
    for (InventoryItem& item : m_exchangeItems) item.m_num = 0;
    m_exchangeAmount2 = 0;
    for (InventoryItem& item : m_exchangeItems2) item.m_num = 0;
    m_storeList.clear();
    m_playerSkills.clear();
    m_friendList.clear();
    m_partyList.clear();
    m_partyOption = 0;
    m_partyName.clear();
}

void CClientContext::ResetZoneState() { m_searchStore = SearchStoreState(); }
