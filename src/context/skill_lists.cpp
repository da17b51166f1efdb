// The skill lists of the player, the homunculus, the mercenary and the guild: lookups by id and by
// position, the updates the skill packets make, and the refresh of the windows that show them.
#include <iterator>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/id_classes.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"

namespace {

// Keeps the skill lists of the player, the companions and the guild, and answers lookups with
// copies, so a caller cannot change a listed skill through the answer. An addition updates the
// record with the same id in place or appends a new one. Player skills go to the skill tree first,
// which hands a valid skill that no page holds to AddExtraSkill. Refreshes send message 23 through
// the window hooks of g_clientContext's owners; the companions' refreshes return an answer, the
// player's does not.
constexpr int kSkillListsRefreshMessage = 23;

PlayerSkillInfo SkillCopyById(const CSkillLists::SkillList& list, int id) {
    for (const PlayerSkillInfo& skill : list)
        if (skill.m_skillId == id) return skill;
    return PlayerSkillInfo();
}

// Positions count from 0 in list order. The negative test has to come before the cast to size_t,
// which would turn -1 into a huge number.
PlayerSkillInfo SkillCopyAt(const CSkillLists::SkillList& list, int position) {
    if (position < 0 || static_cast<size_t>(position) >= list.size()) return PlayerSkillInfo();
    return *std::next(list.begin(), position);
}

// The values a later packet brings for a skill already listed; the type only where that packet
// carries it.
void OverwriteSkillValues(PlayerSkillInfo& to, const PlayerSkillInfo& from, bool withType) {
    // Only these fields are taken over; the name, the tree cell and the prerequisites of the
    // listed record stay as they were.
    to.m_level = from.m_level;
    to.m_spCost = from.m_spCost;
    to.m_attackRange = from.m_attackRange;
    to.m_isUpgradable = from.m_isUpgradable;
    if (withType) to.m_type = from.m_type;
}

// True when appended; a listed skill takes the new values instead.
bool AddOrOverwriteSkill(CSkillLists::SkillList& list, const PlayerSkillInfo& skill, bool withType) {
    for (PlayerSkillInfo& listed : list) {
        if (listed.m_skillId == skill.m_skillId) {
            OverwriteSkillValues(listed, skill, withType);
            return false;
        }
    }
    list.push_back(skill);
    return true;
}

// A companion's skill list and then the shortcut bar; the bar's answer when it is open, else the
// list's, else 0.
int RefreshCompanionSkillWnds(const CContextOwners& owners, int listWnd) {
    int answer = 0;
    // The shortcut bar comes second so that its answer replaces the list's when both windows are
    // open. The hooks may be unset and are tested before each call.
    for (int id : {listWnd, int(window_ids::kShortCutWnd)})
        if (owners.windowExists && owners.windowExists(id) && owners.windowAnswer)
            answer = owners.windowAnswer(id, kSkillListsRefreshMessage);
    return answer;
}

}  // namespace

PlayerSkillInfo CSkillLists::GetPlayerSkill(int id) const { return SkillCopyById(m_playerSkills, id); }
PlayerSkillInfo CSkillLists::GetHomunSkill(int id) const { return SkillCopyById(m_homunSkills, id); }
PlayerSkillInfo CSkillLists::GetMercenarySkill(int id) const { return SkillCopyById(m_mercSkills, id); }
PlayerSkillInfo CSkillLists::GetPlayerSkillAt(int position) const {
    return SkillCopyAt(m_playerSkills, position);
}
PlayerSkillInfo CSkillLists::GetHomunSkillAt(int position) const {
    return SkillCopyAt(m_homunSkills, position);
}
PlayerSkillInfo CSkillLists::GetMercenarySkillAt(int position) const {
    return SkillCopyAt(m_mercSkills, position);
}
PlayerSkillInfo CSkillLists::GetGuildSkillAt(int position) const {
    return SkillCopyAt(m_guildSkills, position);
}

// An id that neither companion test claims is looked up among the player's skills; guild and extra
// skills are not searched here.
PlayerSkillInfo CSkillLists::GetSkill(int id) const {
    if (CIdClasses::IsHomunSkill(id)) return GetHomunSkill(id);
    if (CIdClasses::IsMercenarySkill(id)) return GetMercenarySkill(id);
    return GetPlayerSkill(id);
}

bool CSkillLists::AddPlayerSkill(const PlayerSkillInfo& skill, bool refresh) {
    UpdateSkillTreeEntry(skill);
    // With false a listed skill keeps its type, but a skill appended here still brings its own,
    // since the whole record is pushed.
    const bool appended = AddOrOverwriteSkill(m_playerSkills, skill, false);
    if (refresh) RefreshSkillWnds();
    return appended;
}

bool CSkillLists::AddPlayerSkillWithType(const PlayerSkillInfo& skill, bool refresh) {
    UpdateSkillTreeEntry(skill);
    const bool appended = AddOrOverwriteSkill(m_playerSkills, skill, true);
    if (refresh) RefreshSkillWnds();
    return appended;
}

bool CSkillLists::AddHomunSkill(const PlayerSkillInfo& skill, bool refresh) {
    const bool appended = AddOrOverwriteSkill(m_homunSkills, skill, true);
    if (refresh) RefreshHomunSkillWnds();
    return appended;
}

bool CSkillLists::AddMercenarySkill(const PlayerSkillInfo& skill, bool refresh) {
    const bool appended = AddOrOverwriteSkill(m_mercSkills, skill, true);
    if (refresh) RefreshMercenarySkillWnds();
    return appended;
}

bool CSkillLists::AddGuildSkill(const PlayerSkillInfo& skill) {
    return AddOrOverwriteSkill(m_guildSkills, skill, false);
}

// A listed extra skill takes the new values whatever the record's valid flag says; the flag only
// decides whether an unlisted one is appended.
void CSkillLists::AddExtraSkill(PlayerSkillInfo skill) {
    for (PlayerSkillInfo& listed : m_extraSkills) {
        if (listed.m_skillId == skill.m_skillId) {
            OverwriteSkillValues(listed, skill, true);
            RefreshSkillWnds();
            return;
        }
    }
    if (!skill.m_isValid) return;
    // An extra skill has no cell in the tree, so the position and value the record may have
    // brought are dropped before it is stored.
    skill.m_treeX = -1;
    skill.m_treeValue = 0;
    m_extraSkills.push_back(std::move(skill));
}

int CSkillLists::RefreshHomunSkillWnds() {
    return RefreshCompanionSkillWnds(g_clientContext.Owners(), window_ids::kHomunSkillListWnd);
}

int CSkillLists::RefreshMercenarySkillWnds() {
    return RefreshCompanionSkillWnds(g_clientContext.Owners(), window_ids::kMerSkillListWnd);
}

void CSkillLists::RefreshSkillWnds() {
    // The send hook may be unset, and calling an empty std::function would throw.
    if (!g_clientContext.Owners().sendWindowMsg) return;
    for (int id : {window_ids::kSkillListWnd, window_ids::kShortCutWnd, window_ids::kQuickSlotWnd})
        g_clientContext.Owners().sendWindowMsg(id, kSkillListsRefreshMessage);
}
