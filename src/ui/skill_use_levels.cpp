// The skill use levels: player skills 1-5300, homunculus skills 8000-8044 and mercenary skills
// 8200-8442, each stored under the skill's id name followed by the character slot.
#include "ui/skill_use_levels.h"

#include <string>

#include "context/client_context.h"
#include "context/player_status.h"
#include "data/skill_queries.h"
#include "platform/registry.h"
#include "ui/ui_shell_port.h"

namespace {

namespace reg = platform::registry;

// One run of skill ids with the CPlayerStatus setter and getter that hold its levels, so that
// loading and saving share one loop for all three skill groups. The end is exclusive.
struct SkillUseRange {
    int first, end;
    void (CPlayerStatus::*set)(int, int);
    int (CPlayerStatus::*get)(int) const;
};

constexpr SkillUseRange kSkillUseRanges[] = {
    {1, 5301, &CPlayerStatus::SetSkillValue, &CPlayerStatus::GetSkillValue},
    {8000, 8045, &CPlayerStatus::SetHomunSkillValue, &CPlayerStatus::GetHomunSkillValue},
    {8200, 8443, &CPlayerStatus::SetMercenarySkillValue, &CPlayerStatus::GetMercenarySkillValue},
};

std::string SkillUseKey() { return g_uiShell.ProgramKey() + "\\SkillUseLevelInfo"; }

std::string SkillUseValueName(int id, int charSlot) { return GetSkillIdName(id) + std::to_string(charSlot); }

}  // namespace

// Without the key nothing is touched and the levels in memory stay. With it, each id in the ranges
// is set, so no level of another character slot is left behind.
void LoadSkillUseLevels(int charSlot) {
    const std::string key = SkillUseKey();
    if (!reg::KeyExists(reg::Root::LocalMachine, key)) return;
    for (const SkillUseRange& range : kSkillUseRanges) {
        for (int id = range.first; id < range.end; ++id) {
            const auto stored =
                reg::QueryDword(reg::Root::LocalMachine, key, SkillUseValueName(id, charSlot));
            // A missing value, or a skill that IsLevelUseSkill turns down, becomes 0 whatever is
            // stored.
            const int level = stored && IsLevelUseSkill(id) ? int(*stored) : 0;
            (g_clientContext.PlayerStatus().*range.set)(id, level);
        }
    }
}

// Writes each id, zero levels included: 5300 + 45 + 243 = 5588 writes for a character slot.
void SaveSkillUseLevels(int charSlot) {
    const std::string key = SkillUseKey();
    reg::Batch batch;
    if (!reg::CreateKey(reg::Root::LocalMachine, key)) return;
    for (const SkillUseRange& range : kSkillUseRanges)
        for (int id = range.first; id < range.end; ++id)
            reg::SetDword(reg::Root::LocalMachine, key, SkillUseValueName(id, charSlot),
                          uint32_t((g_clientContext.PlayerStatus().*range.get)(id)));
}
