// The natives by which the skill-tree script fills the tree pages of the client context.
#include <lua.hpp>

#include "core/lua_natives.h"
#include "core/skill_tree_bridge.h"

namespace {

SkillTreeHooks g_skillTreeHooks;

int SkillTreeIntArg(lua_State* L, int index) { return LuaNumberToInt(lua_tonumber(L, index)); }

}  // namespace

void SetSkillTreeHooks(const SkillTreeHooks& hooks) { g_skillTreeHooks = hooks; }

// (page, skill id, name, x, y, value): a skill without a name or a cell adds nothing.
int L_AddSkillList(lua_State* L) {
    const char* name = lua_tostring(L, 3);
    const int x = SkillTreeIntArg(L, 4), y = SkillTreeIntArg(L, 5);
    if (!name || !*name || x == -1 || y == -1 || !g_skillTreeHooks.addSkill) return 0;
    g_skillTreeHooks.addSkill(SkillTreeIntArg(L, 1), SkillTreeIntArg(L, 2), name, x, y,
                              SkillTreeIntArg(L, 6));
    return 0;
}

// (skill id, needed skill id, needed level).
int L_AddNeedSkillList(lua_State* L) {
    const int id = SkillTreeIntArg(L, 1), needId = SkillTreeIntArg(L, 2), needLevel = SkillTreeIntArg(L, 3);
    if (id == -1 || needId == -1 || needLevel == -1 || !g_skillTreeHooks.addNeedSkill) return 0;
    g_skillTreeHooks.addNeedSkill(id, needId, needLevel);
    return 0;
}
