// The skill tree: the three pages the tree script fills, the learned skills that no page holds,
// and the tree's copy of a learned skill kept up to date.
#include <algorithm>

#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/lua_data_files.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "core/skill_tree_bridge.h"
#include "core/window_scripts.h"
#include "data/skill_queries.h"

namespace {

// Fills the pages of the skill tree from the scripts and keeps their records in step with the
// learned skills. InitSkillTree empties the pages and runs the scripts, whose additions arrive
// through ClientSkillTreeHooks. A prerequisite finds its skill by id, so the skill has to be added
// first. Learned skills later update their record, and valid ones that no page holds go to the
// extra skills. The id ranges tested here put a skill on the last page.
bool IsSkillOfLastTreePage(int id) { return (id >= 2000 && id <= 2532) || (id >= 5000 && id <= 5300); }

}  // namespace

// The pointer leads into a list node, so it survives additions and the move in RemoveSkill, but
// not InitSkillTree, which clears the pages.
PlayerSkillInfo* CSkillLists::FindSkill(int id) {
    for (SkillList& page : m_skillTreePages)
        for (PlayerSkillInfo& skill : page)
            if (skill.m_skillId == id) return &skill;
    return nullptr;
}

void CSkillLists::RemoveSkill(int id) {
    const auto matches = [id](const PlayerSkillInfo& skill) { return skill.m_skillId == id; };
    bool inTree = false;
    for (SkillList& page : m_skillTreePages) {
        const auto entry = std::find_if(page.begin(), page.end(), matches);
        if (entry == page.end()) continue;
        const auto& rises = g_clientContext.PlayerStatus().m_skillLevelRises;
        // The first value of the recorded rise is the level to go back to; without a record the
        // level stays as it is.
        if (const auto rise = rises.find(id); rise != rises.end()) entry->m_level = rise->second.first;
        // Splicing relinks the node without copying it. The loop has to stop after this, as the
        // search covers one entry only.
        page.splice(page.end(), page, entry);
        inTree = true;
        break;
    }
    if (!inTree) m_extraSkills.remove_if(matches);
    RefreshSkillWnds();
}

void CSkillLists::UpdateSkillTreeEntry(PlayerSkillInfo skill) {
    PlayerSkillInfo* entry = FindSkill(skill.m_skillId);
    if (!entry) {
        // AddExtraSkill does not call back into the tree, so handing the skill over cannot loop.
        if (skill.m_isValid) AddExtraSkill(std::move(skill));
        return;
    }
    entry->m_level = skill.m_level;
    entry->m_spCost = skill.m_spCost;
    entry->m_attackRange = skill.m_attackRange;
    entry->m_isUpgradable = skill.m_isUpgradable;
    entry->m_type = skill.m_type;
    // A chosen use level above what the skill now has comes down to it; none yet takes it.
    if (skill.m_level != 0 && IsLevelUseSkill(skill.m_skillId)) {
        const int stored = g_clientContext.PlayerStatus().GetSkillValue(skill.m_skillId);
        if (stored <= 0 || stored > skill.m_level)
            g_clientContext.PlayerStatus().SetSkillValue(skill.m_skillId, skill.m_level);
    }
    RefreshSkillWnds();
}

void CSkillLists::InitSkillTree() {
    int steps = -1;
    // The old tree survives when the call fails or the script leaves -1, since the lists are
    // cleared only after this test.
    if (!CallWindowScript(g_clientContext.LuaDataFiles().m_luaHost.get(), &window_scripts::kGetInheritJob,
                          g_clientContext.PlayerStatus().GetJob(), &steps) ||
        steps == -1)
        return;
    for (SkillList& page : m_skillTreePages) page.clear();
    m_extraSkills.clear();
    // The steps run downwards: with 3 the scripts are called for the jobs of steps 3, 2 and 1. The
    // second argument is 1 when the job of this step and that of the next higher step are both
    // non-zero.
    for (int step = steps; step >= 1; --step) {
        const int job = g_clientContext.IdClasses().GetJobInherit(step);
        const int more = job != 0 && g_clientContext.IdClasses().GetJobInherit(step + 1) != 0 ? 1 : 0;
        CallWindowScript(g_clientContext.LuaDataFiles().m_luaHost.get(), &window_scripts::kInitSkillTreeView,
                         job, more);
    }
}

void CSkillLists::AddSkillTreeEntry(int page, int id, const char* name, int x, int y, int value) {
    // This comes before the range check, so a skill in these id ranges lands on page 2 even when
    // the script names a page that does not exist.
    if (IsSkillOfLastTreePage(id)) page = kSkillTreePages - 1;
    if (page < 0 || page >= kSkillTreePages) return;
    PlayerSkillInfo skill;
    skill.m_isValid = 1;
    skill.m_skillId = id;
    skill.m_skillName = name;
    skill.m_treeX = x;
    skill.m_treeY = y;
    skill.m_treeValue = static_cast<uint32_t>(value);
    m_skillTreePages[page].push_back(std::move(skill));
}

void CSkillLists::AddSkillTreeNeed(int id, int needId, int needLevel) {
    PlayerSkillInfo* skill = FindSkill(id);
    if (skill && skill->m_isValid) skill->m_needSkills.emplace_back(needId, needLevel);
}

SkillTreeHooks ClientSkillTreeHooks() {
    return {[](int page, int id, const char* name, int x, int y, int value) {
                g_clientContext.SkillLists().AddSkillTreeEntry(page, id, name, x, y, value);
            },
            [](int id, int needId, int needLevel) {
                g_clientContext.SkillLists().AddSkillTreeNeed(id, needId, needLevel);
            }};
}
