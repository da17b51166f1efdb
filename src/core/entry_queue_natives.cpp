// "AddEntryQueue": the entry-queue list script's one native, checked by the Lua library's own
// argument checks.
#include <lua.hpp>

#include "core/entry_queue_bridge.h"
#include "core/lua_natives.h"

namespace {

AddEntryQueueHook g_addEntryQueue = nullptr;

int32_t Number(lua_State* L, int index) { return LuaNumberToInt(luaL_checknumber(L, index)); }
uint8_t LowByte(lua_State* L, int index) { return static_cast<uint8_t>(Number(L, index)); }

}  // namespace

void SetEntryQueueHook(AddEntryQueueHook hook) { g_addEntryQueue = hook; }

// (id, queue name, display name, team size, other team size, four settings, condition kind, two
// condition values, four texts, image name).
int L_AddEntryQueue(lua_State* L) {
    EntryQueueArguments a{};
    a.id = Number(L, 1);
    a.queueName = luaL_checkstring(L, 2);
    a.displayName = luaL_checkstring(L, 3);
    a.teamSize = static_cast<uint32_t>(Number(L, 4));
    a.otherTeamSize = Number(L, 5);
    for (int i = 0; i < 4; ++i) a.settings[i] = LowByte(L, 6 + i);
    a.conditionKind = LowByte(L, 10);
    a.conditionValue1 = Number(L, 11);
    a.conditionValue2 = Number(L, 12);
    for (int i = 0; i < 4; ++i) a.texts[i] = luaL_checkstring(L, 13 + i);
    a.imageName = luaL_checkstring(L, 17);
    if (g_addEntryQueue) g_addEntryQueue(a);
    return 0;
}
