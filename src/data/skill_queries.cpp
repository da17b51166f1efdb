// Skill names, id names and SP costs asked of the skill scripts, and the fixed skill-id sets.
#include "data/skill_queries.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "core/lua_host.h"
#include "core/lua_natives.h"
#include "core/window_scripts.h"
#include "data/data_hooks.h"
#include "data/player_skill_info.h"

namespace {

struct SkillRange {
    int32_t first, last;
};

// clang-format off
constexpr SkillRange kSpecialSkills[] = {
    {4, 4}, {28, 29}, {34, 35}, {53, 54}, {66, 68}, {71, 73}, {108, 108}, {138, 139}, {231, 231},
    {234, 237}, {255, 256}, {262, 262}, {280, 283}, {361, 361}, {445, 458}, {460, 465}, {479, 479},
    {494, 494}, {564, 564}, {572, 575}, {577, 577}, {593, 593}, {621, 622}, {626, 626}, {636, 637},
    {641, 643}, {645, 646}, {688, 691}, {694, 694}, {1015, 1015}, {2001, 2001}, {2012, 2012},
    {2026, 2026}, {2041, 2043}, {2050, 2053}, {2275, 2275}, {2287, 2287}, {2322, 2322}, {2341, 2341},
    {2345, 2345}, {2347, 2348}, {2383, 2383}, {2421, 2421}, {2425, 2425}, {2451, 2451}, {2482, 2482},
    {2515, 2515}, {2537, 2537}, {3025, 3027}, {3031, 3034}, {8021, 8021}, {8226, 8231}, {8238, 8240},
};
constexpr SkillRange kSkillsWithoutUseEffect[] = {
    {11, 21}, {27, 27}, {29, 30}, {32, 33}, {77, 77}, {86, 86}, {340, 340}, {690, 690}, {2008, 2008},
    {2533, 2534}, {2536, 2536}, {5004, 5004},
};
// clang-format on

template <size_t N>
bool InRanges(const SkillRange (&ranges)[N], int32_t id) {
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [id](const SkillRange& r) { return id >= r.first && id <= r.last; });
}

// A query answering one text; fallback when the call fails or its answer is no text. Without a
// script host there is no call to set up: a shout asks for every skill used in view.
const char* AskText(const char* function, int32_t skillId, const char* fallback) {
    CLuaHost* host = SharedScriptHost();
    const char* text = nullptr;
    if (!host || !CallLuaFunction(host, function, "d>s", skillId, &text) || !text) return fallback;
    return text;
}

}  // namespace

const char* GetSkillIdName(int32_t skillId) { return AskText("GetSkillIdName", skillId, "Zero Skill"); }

const char* GetSkillName(int32_t skillId) { return AskText("GetSkillName", skillId, "Unknown-Skill"); }

bool IsLevelUseSkill(int32_t skillId) {
    uint8_t used = 0;
    return CallWindowScript(SharedScriptHost(), &window_scripts::kIsLevelUseSkill, skillId, &used) &&
           used != 0;
}

bool IsSkillInSpecialSet(int32_t skillId) { return InRanges(kSpecialSkills, skillId); }

bool IsSkillWithUseEffect(int32_t skillId) { return !InRanges(kSkillsWithoutUseEffect, skillId); }

const char* PlayerSkillInfo::GetSkillIdName() const { return ::GetSkillIdName(m_skillId); }

const char* PlayerSkillInfo::GetSkillName() const { return ::GetSkillName(m_skillId); }

int32_t PlayerSkillInfo::GetLevelUseSpAmount(int32_t level) const {
    // Asked as text so that an answer that is no number (nil for a skill the scripts do not know)
    // is told apart from a cost of 0.
    const char* text = nullptr;
    if (!CallLuaFunction(SharedScriptHost(), "GetLevelUseSpAmount", "dd>s", m_skillId, level, &text) || !text)
        return level;
    char* end = nullptr;
    const double amount = std::strtod(text, &end);
    return end != text && *end == '\0' ? LuaNumberToInt(amount) : level;
}
