// The loading protocol of the Lua-fed data managers and the argument convention of their natives.
#pragma once
#include <span>
#include <string>
#include <string_view>

struct lua_State;

struct LuaDataNative {
    const char* name;
    int (*function)(lua_State*);
};

// Runs the data file (a disk path relative to the current folder, source or precompiled) in a
// private state with the standard libraries and the natives as globals, then calls its main,
// which answers (ok, text). False silently when no state can be made; otherwise false after a
// box captioned caption.
bool RunLuaDataFile(const char* path, const char* caption, std::span<const LuaDataNative> natives);

// Tests a native's arguments from the top of the stack, the last position first: kinds[p - 1] is
// 'n' (a number or numeric text) or 's' (a text or number) for position p. A position below the
// function's own arguments fails like a value of the wrong kind. Empty when all pass, else the
// failed position's message ("3th argment is must number").
std::string CheckLuaDataArgs(lua_State* L, std::string_view kinds);
// Argument position (1-based) of a native that takes count arguments, read from the top.
int LuaDataInt(lua_State* L, int position, int count);
float LuaDataFloat(lua_State* L, int position, int count);
std::string LuaDataText(lua_State* L, int position, int count);
// Pushes the native's two answers: true and "good" when failure is empty, else false and it.
int AnswerLuaData(lua_State* L, const std::string& failure);
