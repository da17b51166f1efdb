// The natives by which the chat-layout scripts fill the chat layout of the client context.
#include <lua.hpp>

#include "core/chat_layout_bridge.h"
#include "core/lua_natives.h"

namespace {

ChatLayoutHooks g_chatLayoutHooks;

int ChatLayoutIntArg(lua_State* L, int index) { return LuaNumberToInt(lua_tonumber(L, index)); }

const char* ChatLayoutText(lua_State* L, int index) {
    const char* text = lua_tostring(L, index);
    return text ? text : "";
}

}  // namespace

void SetChatLayoutHooks(const ChatLayoutHooks& hooks) { g_chatLayoutHooks = hooks; }

// (state, name, x, y, width, height) -> key. A full layout adds nothing and returns nothing, so a
// script cannot take some other argument for a key and set the options of another entry.
int L_SetSubChatWndList(lua_State* L) {
    const int key = g_chatLayoutHooks.addEntry
                        ? g_chatLayoutHooks.addEntry(ChatLayoutText(L, 1), ChatLayoutText(L, 2),
                                                     ChatLayoutIntArg(L, 3), ChatLayoutIntArg(L, 4),
                                                     ChatLayoutIntArg(L, 5), ChatLayoutIntArg(L, 6))
                        : -1;
    if (key < 0) return 0;
    lua_pushnumber(L, key);
    return 1;
}

// (state, key, option number 1 .. 20, value).
int L_SetSubChatWndOption(lua_State* L) {
    if (g_chatLayoutHooks.setOption)
        g_chatLayoutHooks.setOption(ChatLayoutText(L, 1), ChatLayoutIntArg(L, 2), ChatLayoutIntArg(L, 3),
                                    ChatLayoutIntArg(L, 4));
    return 0;
}
