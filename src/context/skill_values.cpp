// The per-skill value tables and the record of skills whose level rose.
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/player_status.h"
#include "context/skill_lists.h"

namespace {

// Keeps one number per skill id in separate tables for player, guild, homunculus and mercenary
// skills, and remembers which skills rose in level. Ids outside a table are ignored on writing and
// read as 0. A rise is noted by comparing an incoming skill with the skill lists, so it must be
// noted before those lists take the new level. The old level can then be taken once per raised
// flag, until the flag is armed again or the record forgotten.
constexpr int kPlayerSkillIds = 5300;
constexpr int kHomunSkillBase = 8000;
constexpr int kMercenarySkillBase = 8200;
constexpr int kGuildSkillBase = 10000;

// The entry of index in the table, or null outside it: ids come from the server.
int32_t* ValueAt(std::vector<int32_t>& table, int index) {
    // The negative test must come first, as the cast would turn a negative index into a huge one.
    return index >= 0 && static_cast<size_t>(index) < table.size() ? &table[static_cast<size_t>(index)]
                                                                   : nullptr;
}

int32_t ReadValueAt(const std::vector<int32_t>& table, int index, int32_t missing) {
    return index >= 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)]
                                                                   : missing;
}

}  // namespace

void CPlayerStatus::InitSkillValueTables() {
    m_guildSkillValues.assign(17, 0);
    // Player ids index the table directly, hence one entry more than the highest id; the other
    // tables are indexed by id minus their base.
    m_skillValues.assign(kPlayerSkillIds + 1, 0);
    m_mercSkillValues.assign(243, 0);
    // 45 entries cover ids 8000 to 8044.
    m_homunSkillValues.assign(45, 0);
}

void CPlayerStatus::SetSkillValue(int id, int value) {
    if (id < 1 || id > kPlayerSkillIds) return;
    if (int32_t* entry = ValueAt(m_skillValues, id)) *entry = value;
}

int CPlayerStatus::GetSkillValue(int id) const {
    if (id >= 1 && id <= kPlayerSkillIds) return ReadValueAt(m_skillValues, id, 0);
    if (CIdClasses::IsHomunSkill(id)) return ReadValueAt(m_homunSkillValues, id - kHomunSkillBase, 0);
    // Id 10001 reads entry 1 and 10016 the last one; larger ids read 0.
    if (id > kGuildSkillBase) return ReadValueAt(m_guildSkillValues, id - kGuildSkillBase, 0);
    return 0;
}

void CPlayerStatus::SetHomunSkillValue(int id, int value) {
    if (int32_t* entry = ValueAt(m_homunSkillValues, id - kHomunSkillBase)) *entry = value;
}

int CPlayerStatus::GetHomunSkillValue(int id) const {
    return ReadValueAt(m_homunSkillValues, id - kHomunSkillBase, 0);
}

void CPlayerStatus::SetMercenarySkillValue(int id, int value) {
    if (int32_t* entry = ValueAt(m_mercSkillValues, id - kMercenarySkillBase)) *entry = value;
}

int CPlayerStatus::GetMercenarySkillValue(int id) const {
    return ReadValueAt(m_mercSkillValues, id - kMercenarySkillBase, 0);
}

void CPlayerStatus::NoteSkillLevelRise(const PlayerSkillInfo& skill) {
    if (skill.m_level == 0) return;
    for (PlayerSkillInfo (CSkillLists::*lookup)(int) const :
         {&CSkillLists::GetPlayerSkill, &CSkillLists::GetHomunSkill, &CSkillLists::GetMercenarySkill}) {
        // The first list that knows the skill decides, and later lists are not asked.
        const PlayerSkillInfo known = (g_clientContext.SkillLists().*lookup)(skill.m_skillId);
        if (!known.m_isValid) continue;
        if (known.m_level < skill.m_level) {
            // A known level 3 and a new level 5 store {3, 5}. An equal or lower level leaves an
            // earlier record untouched.
            m_skillLevelRises[skill.m_skillId] = {known.m_level, skill.m_level};
            m_skillLevelRiseFlags[skill.m_skillId] = 1;
        }
        return;
    }
}

void CPlayerStatus::TakeSkillOldLevel(int& out, int id, int asked) {
    const auto rise = m_skillLevelRises.find(asked);
    if (rise == m_skillLevelRises.end()) return;
    // Asking for another skill than id only reads the record; asking for id itself also needs the
    // raised flag and lowers it. When nothing is found, out keeps the caller's value.
    if (asked != id) {
        out = rise->second.first;
        return;
    }
    const auto flag = m_skillLevelRiseFlags.find(id);
    if (flag == m_skillLevelRiseFlags.end() || !flag->second) return;
    out = rise->second.first;
    flag->second = 0;
}

void CPlayerStatus::ArmSkillLevelChanges() {
    for (auto& [id, flag] : m_skillLevelRiseFlags) flag = 1;
}

void CPlayerStatus::ForgetSkillLevelRise(int id) {
    m_skillLevelRises.erase(id);
    m_skillLevelRiseFlags.erase(id);
}

void CPlayerStatus::ForgetDoneSkillLevelRises() {
    // Forgetting a rise changes the two maps and not this list, so the list can be walked
    // meanwhile and emptied afterwards.
    for (int id : m_skillLevelRiseDone) ForgetSkillLevelRise(id);
    m_skillLevelRiseDone.clear();
}

void CPlayerStatus::ClearFirstSkillLevelRise() {
    // Only the old level changes, so a rise from 3 to 5 then reads as 0 to 5; the new level and
    // the flag stay.
    if (!m_skillLevelRises.empty()) m_skillLevelRises.begin()->second.first = 0;
}
