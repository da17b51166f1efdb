// The loading protocol of the Lua-fed data managers and the argument convention of their natives.
#include "data/lua_data_file.h"

#include <cfloat>
#include <lua.hpp>

#include "core/lua_host.h"
#include "core/lua_natives.h"
#include "platform/dialog.h"

namespace {

// Runs a Lua data file against a set of C functions and gives those functions a common way to
// check, read and answer their arguments. RunLuaDataFile registers the natives, runs the file and
// calls its main, and each failure after the state exists ends in a message box. During that run a
// native would test its arguments with CheckLuaDataArgs, fetch them with the LuaData readers and
// finish with AnswerLuaData, so all of them count positions from the top of the stack.
void ShowDataFileBox(const char* caption, std::string text) {
    platform::MessageBoxRequest box;
    box.caption = caption;
    box.text = std::move(text);
    platform::ShowMessageBox(box);
}

// An error value that is not text gives an empty string, since a std::string cannot be built from
// null.
std::string TopText(lua_State* L) {
    const char* text = lua_tostring(L, -1);
    return text ? text : "";
}

// With 3 arguments, position 1 is index -3 and position 3 is index -1.
int StackIndex(int position, int count) { return position - count - 1; }

}  // namespace

bool RunLuaDataFile(const char* path, const char* caption, std::span<const LuaDataNative> natives) {
    NLuaState state;
    if (!state.m_ok) return false;
    lua_State* L = state.m_state;
    luaL_openlibs(L);
    // Registered before the file runs so that its top-level code can call them too, and after the
    // libraries, so a native replaces a library global of the same name.
    for (const LuaDataNative& native : natives) {
        lua_pushcclosure(L, native.function, 0);
        lua_setfield(L, LUA_GLOBALSINDEX, native.name);
    }
    if (LoadLuaDiskFile(L, path) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
        ShowDataFileBox(caption, TopText(L));
        return false;
    }
    // A file without main pushes nil here, and the protected call then fails and shows Lua's
    // message.
    lua_getfield(L, LUA_GLOBALSINDEX, "main");
    if (lua_pcall(L, 0, 2, 0) != 0) {
        ShowDataFileBox(caption, TopText(L));
        return false;
    }
    // Two results are requested, so a missing one arrives as nil. The text is tested before the
    // flag: a main that returns just true fails here. A number passes as text.
    if (!lua_isstring(L, -1)) {
        ShowDataFileBox(caption, "second return value is not string...");
        return false;
    }
    if (lua_toboolean(L, -2)) return true;
    ShowDataFileBox(caption, "error found :" + TopText(L));
    return false;
}

std::string CheckLuaDataArgs(lua_State* L, std::string_view kinds) {
    // Seven ordinals, so kinds may hold at most 7 letters.
    static const char* const kPositions[] = {"1st", "2nd", "3th", "4th", "5th", "6th", "7th"};
    const int count = static_cast<int>(kinds.size());
    for (int position = count; position >= 1; --position) {
        const int index = StackIndex(position, count);
        const bool wantsNumber = kinds[position - 1] == 'n';
        // Below the function's own arguments Lua holds no value of it, so that position fails.
        const bool present = lua_gettop(L) >= -index;
        if (present && (wantsNumber ? lua_isnumber(L, index) : lua_isstring(L, index))) continue;
        return std::string(kPositions[position - 1]) + " argment is must " +
               (wantsNumber ? "number" : "string");
    }
    return {};
}

int LuaDataInt(lua_State* L, int position, int count) {
    return LuaNumberToInt(lua_tonumber(L, StackIndex(position, count)));
}

float LuaDataFloat(lua_State* L, int position, int count) {
    const double value = lua_tonumber(L, StackIndex(position, count));
    // Beyond a float's range the value saturates rather than leave the conversion undefined.
    if (value > FLT_MAX) return FLT_MAX;
    // A NaN fails both comparisons and passes through the cast as NaN.
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

std::string LuaDataText(lua_State* L, int position, int count) {
    size_t length = 0;
    // Taking the length keeps zero bytes inside the text.
    const char* text = lua_tolstring(L, StackIndex(position, count), &length);
    return text ? std::string(text, length) : std::string();
}

// The returned 2 tells Lua how many of the pushed values are results. An empty failure means
// success, so a failing native must supply a text.
int AnswerLuaData(lua_State* L, const std::string& failure) {
    lua_pushboolean(L, failure.empty());
    lua_pushstring(L, failure.empty() ? "good" : failure.c_str());
    return 2;
}
