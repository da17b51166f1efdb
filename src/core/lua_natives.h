// The native functions that scripts of the client's Lua state may call.
#pragma once

struct lua_State;

// Registers every native function of the client, in the order scripts expect them.
void RegisterClientNatives(lua_State* L);
// Lua numbers become integers truncated toward zero; NaN and out-of-range values give INT_MIN.
int LuaNumberToInt(double value);
// Shows text in a box of the host ("%s\n"-style texts are cut at 499 characters).
void ShowLuaBox(const char* caption, const char* text);

// The skill-tree natives (skill_tree_natives.cpp).
int L_AddSkillList(lua_State* L);
int L_AddNeedSkillList(lua_State* L);
// The effect-tool natives (effect_tool_bridge.cpp).
int L_SetEmitterInfo(lua_State* L);
int L_SetMagicFloorInfo(lua_State* L);
int L_SetMirksPawInfo(lua_State* L);
int L_SetOtherEffectInfo(lua_State* L);
// The chat-layout natives (chat_layout_natives.cpp).
int L_SetSubChatWndList(lua_State* L);
int L_SetSubChatWndOption(lua_State* L);
// The entry-queue native (entry_queue_natives.cpp).
int L_AddEntryQueue(lua_State* L);
// The command on-off natives.
int L_SetCmdOnOffList(lua_State* L);
int L_GetCmdOnOffValue(lua_State* L);
