// The skill attack-range query: the player's record of the skill or the granted one, then the
// script's answer.
#include "game/skill_attack_range.h"

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/skill_lists.h"
#include "context/state_resets.h"
#include "core/lua_host.h"

namespace {

constexpr int kPetCaptureSkill = 10000, kPetCaptureRange = 5;

}  // namespace

int QuerySkillAttackRange(int skillId, int level) {
    if (skillId == kPetCaptureSkill) return kPetCaptureRange;
    PlayerSkillInfo record = g_clientContext.SkillLists().GetSkill(skillId);
    if (!record.m_isValid) {
        // A granted skill's record brings its own level.
        g_clientContext.StateResets().FindGrantedSkill(record, skillId);
        if (record.m_skillId == -1) return 1;
        level = record.m_level;
    }
    int range = 0, reduction = 0;
    CallLuaFunction(g_clientContext.LuaDataFiles().GetLuaHost(), "GetSkillAttackRange", "ddd>dd", skillId,
                    level, record.m_level, &range, &reduction);
    return range + (record.m_attackRange - reduction);
}
