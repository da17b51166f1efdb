// The skill attack-range query: the player's record of the skill, then the script's answer.
#include "game/skill_attack_range.h"

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/skill_lists.h"
#include "core/lua_host.h"

namespace {

constexpr int kPetCaptureSkill = 10000, kPetCaptureRange = 5;

}  // namespace

int QuerySkillAttackRange(int skillId, int level) {
    if (skillId == kPetCaptureSkill) return kPetCaptureRange;
    const CSkillLists& lists = g_clientContext.SkillLists();
    PlayerSkillInfo record = lists.GetSkill(skillId);
    if (!record.m_isValid) {
        // The second list's record brings its own level.
        for (const PlayerSkillInfo& extra : lists.m_extraSkills)
            if (extra.m_skillId == skillId) record = extra;
        if (!record.m_isValid) return 1;
        level = record.m_level;
    }
    int range = 0, reduction = 0;
    CallLuaFunction(g_clientContext.LuaDataFiles().GetLuaHost(), "GetSkillAttackRange", "ddd>dd", skillId,
                    level, record.m_level, &range, &reduction);
    return range + (record.m_attackRange - reduction);
}
