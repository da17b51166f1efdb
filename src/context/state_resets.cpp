// The skills the server grants outside the tree, the bookkeeping of skill levels the skill window
// asked to raise, and the resets when the player leaves a character or changes zone.
#include "context/state_resets.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "context/skill_lists.h"
#include "context/window_states.h"

PlayerSkillInfo& CStateResets::FindGrantedSkill(PlayerSkillInfo& out, int id) const {
    for (const PlayerSkillInfo& skill : m_grantedSkills) {
        if (skill.m_skillId == id) return out = skill;
    }
    out = PlayerSkillInfo();
    out.m_skillId = -1;
    return out;
}

bool CStateResets::AddGrantedSkill(const PlayerSkillInfo& skill) {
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
void CStateResets::UpdateSkillLevelRise(PlayerSkillInfo& skill) {
    const auto rise = g_clientContext.PlayerStatus().m_skillLevelRises.find(skill.m_skillId);
    if (rise != g_clientContext.PlayerStatus().m_skillLevelRises.end()) {
        auto& [oldLevel, newLevel] = rise->second;
        const int level = skill.m_level;
        if (level != oldLevel && level <= newLevel) {
            if (oldLevel < level && level < newLevel) {
                oldLevel = level;
                skill.m_level = newLevel;
            }
        } else {
            g_clientContext.PlayerStatus().m_skillLevelRiseDone.push_back(skill.m_skillId);
        }
    }
    g_clientContext.PlayerStatus().ForgetDoneSkillLevelRises();
}

void CStateResets::CheckSkillLevelRise(const PlayerSkillInfo& current, PlayerSkillInfo& shown) {
    const auto rise = g_clientContext.PlayerStatus().m_skillLevelRises.find(shown.m_skillId);
    if (rise == g_clientContext.PlayerStatus().m_skillLevelRises.end()) return;
    shown.m_level = rise->second.first;
    if (current.m_level == rise->second.second)
        g_clientContext.PlayerStatus().m_skillLevelRiseDone.push_back(current.m_skillId);
}

void CStateResets::ResetCharacterState() {
    g_clientContext.ItemLists().ClearShopLists();
    g_clientContext.EquipmentSets().ClearExchangeItems();
    g_clientContext.EquipmentSets().ClearPartnerExchangeItems();
    g_clientContext.ItemLists().m_storeList.clear();
    g_clientContext.SkillLists().m_playerSkills.clear();
    g_clientContext.PartyFriends().m_friendList.clear();
    g_clientContext.PartyFriends().m_partyList.clear();
    g_clientContext.PartyFriends().m_partyOption = 0;
    g_clientContext.PartyFriends().m_partyName.clear();
}

void CStateResets::ResetZoneState() {
    CWindowStates& states = g_clientContext.WindowStates();
    states.m_shopSearchResults.clear();
    states.m_shopSearchRemaining = 0;
    states.m_storeSearchOpen = 0;
    states.m_shopSearchMorePages = 0;
    states.m_shopSearchKind = 0;
    states.m_storeSearchMarkX = states.m_storeSearchMarkY = -1;
    states.m_storeSearchChosenOwner = -1;
}

// In the order of the lists; the random slots and the crafting list are not kept yet.
void CStateResets::ClearMapLists() {
    CItemLists& items = g_clientContext.ItemLists();
    items.ClearInventory();
    g_clientContext.EquipmentSets().ClearEquip();
    items.ClearStoreList();
    items.ClearShopLists();
    items.ClearMerchantItemList();
    items.ClearMyShopList();
    items.ClearMirrorList();
    g_clientContext.ShortcutSlots().ClearSpecialEquip();
}
