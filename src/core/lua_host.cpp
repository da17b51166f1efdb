// The client's Lua state, script loading and calls by signature.
#include "core/lua_host.h"

#include <cstdarg>
#include <string>
#include <vector>

#include <lua.hpp>

#include "core/file.h"
#include "core/lua_chunk.h"
#include "core/lua_natives.h"
#include "core/lua_replacing_open.h"
#include "platform/fs.h"

namespace {

// Owns a Lua state and moves scripts and calls into it. Open builds the state, adds the libraries
// and wraps the file functions. LoadScript finds a script and hands its bytes to RunChunk, which
// loads them through LoadLuaChunk so that precompiled code is checked and converted first. The
// CallLuaFunction family meets in CallWithArgs, which pushes arguments by letter, makes a
// protected call and stores the results; ReportCallFailure decides whether a failure shows a box.
// CallWithArgs empties the stack when it ends, so callers must keep nothing there across a call.
constexpr char kChunkName[] = "buf";

void ShowInvalidOption(const char* caption, char letter) {
    ShowLuaBox(caption, (std::string("invalid option (") + letter + ")").c_str());
}

void ShowErrorText(lua_State* L, const char* caption) { ShowLuaBox(caption, LuaErrorText(L).c_str()); }

// Scripts name files the client's way ("SaveData\\OptionInfo.lua"): the file functions of the
// standard libraries see each text argument among the first pathCount as the disk path it names.
int CallWithResolvedNames(lua_State* L) {
    // Upvalue 1 is the wrapped function and upvalue 2 the number of leading path arguments, in the
    // order ResolveNamesOf pushes them.
    const int pathCount = static_cast<int>(lua_tointeger(L, lua_upvalueindex(2)));
    for (int i = 1; i <= pathCount && i <= lua_gettop(L); ++i) {
        // lua_isstring would accept numbers too; here they reach the wrapped function as they
        // came.
        if (lua_type(L, i) != LUA_TSTRING) continue;
        size_t length = 0;
        const char* name = lua_tolstring(L, i, &length);
        const std::string path = platform::fs::Resolve(std::string_view(name, length));
        lua_pushlstring(L, path.data(), path.size());
        lua_replace(L, i);
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    // The function now lies below its arguments, as lua_call wants it: for io.open(name, "r") the
    // stack holds 3 values, so 2 are arguments. Afterwards only the results are left, and the top
    // is their count.
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

void ResolveNamesOf(lua_State* L, const char* table, const char* function, int pathCount) {
    if (table) lua_getfield(L, LUA_GLOBALSINDEX, table);
    // An absolute index, since the pushes below would shift a relative one. The globals
    // pseudo-index does not move either.
    const int owner = table ? lua_gettop(L) : LUA_GLOBALSINDEX;
    lua_getfield(L, owner, function);
    lua_pushinteger(L, pathCount);
    lua_pushcclosure(L, CallWithResolvedNames, 2);
    lua_setfield(L, owner, function);
    if (table) lua_pop(L, 1);
}

// Each pushed argument takes one more stack slot; false (after a box) when Lua has no more.
bool PushArguments(lua_State* L, const char* name, const char*& letter, va_list& args, int& count) {
    // letter is the caller's own pointer, left at the '>' or at the end of the text so that the
    // caller can find the result letters.
    for (; *letter && *letter != '>'; ++letter) {
        if (!lua_checkstack(L, 1)) {
            ShowLuaBox(name, "too many arguments");
            return false;
        }
        switch (*letter) {
            case 'd': lua_pushnumber(L, va_arg(args, int)); break;
            case 'l': lua_pushnumber(L, va_arg(args, double)); break;
            case 's': lua_pushstring(L, va_arg(args, const char*)); break;
            // Only the low byte decides, so 0x100 is passed as false.
            case 'b': lua_pushboolean(L, (va_arg(args, int) & 0xFF) != 0); break;
            // An unknown letter pushes nothing and takes nothing from args, and continue skips the
            // count so that it matches the stack.
            default: ShowInvalidOption(name, *letter); continue;
        }
        ++count;
    }
    return true;
}

void StoreResults(lua_State* L, const char* name, const char* letters, int resultCount, va_list& args) {
    for (int i = 0; i < resultCount; ++i) {
        // Results lie in order with the last on top: of two, the first is at -2 and the second at
        // -1.
        const int at = i - resultCount;
        switch (letters[i]) {
            case 'd': *va_arg(args, int*) = LuaNumberToInt(lua_tonumber(L, at)); break;
            case 'l': *va_arg(args, double*) = lua_tonumber(L, at); break;
            // This points into Lua's own string and is null for a result that is neither text nor
            // number. A caller that wants to keep the text must copy it.
            case 's': *va_arg(args, const char**) = lua_tostring(L, at); break;
            case 'b': *va_arg(args, uint8_t*) = lua_toboolean(L, at) ? 1 : 0; break;
            default: ShowInvalidOption(name, letters[i]); break;
        }
    }
}

// nameKey: LUA_NOREF, or the registry reference of name as a Lua string, which a loop of thousands of
// calls makes once rather than hashing the text at every call; the lookup is the same either way.
bool CallWithArgs(CLuaHost& host, const char* name, int nameKey, const char* signature, va_list& args) {
    lua_State* L = host.GetState();
    if (nameKey == LUA_NOREF) {
        lua_getfield(L, LUA_GLOBALSINDEX, name);
    } else {
        lua_rawgeti(L, LUA_REGISTRYINDEX, nameKey);
        lua_gettable(L, LUA_GLOBALSINDEX);
    }
    // Noted before the call, because a failed lua_pcall replaces the function with the error
    // message.
    const bool missing = lua_isnil(L, -1);
    const char* letter = signature;
    int argumentCount = 0;
    if (!PushArguments(L, name, letter, args, argumentCount)) {
        lua_settop(L, 0);
        return false;
    }
    // For "d>s" this leaves "s" and one result; without a '>' it is the empty end of the text, so
    // no results are asked for.
    const char* results = *letter == '>' ? letter + 1 : letter;
    const int resultCount = static_cast<int>(std::char_traits<char>::length(results));
    if (lua_pcall(L, argumentCount, resultCount, 0) != 0) {
        host.ReportCallFailure(name, LuaErrorText(L), missing);
        lua_settop(L, 0);
        return false;
    }
    // args goes on where PushArguments stopped, so the result pointers are read right after the
    // arguments.
    StoreResults(L, name, results, resultCount, args);
    lua_settop(L, 0);
    return true;
}

}  // namespace

std::string LuaErrorText(lua_State* L) {
    // Null when the error value is neither text nor number, such as a table; the box then shows an
    // empty line.
    const char* text = lua_tostring(L, -1);
    return std::string(text ? text : "") + "\n";
}

void CLuaHost::Open() {
    Close();
    m_state = luaL_newstate();
    if (!m_state) return;
    static const luaL_Reg kLibraries[] = {
        {"", luaopen_base},
        {LUA_LOADLIBNAME, luaopen_package},
        {LUA_TABLIBNAME, luaopen_table},
        {LUA_IOLIBNAME, luaopen_io},
        {LUA_OSLIBNAME, luaopen_os},
        {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math},
        {LUA_DBLIBNAME, luaopen_debug},
    };
    for (const luaL_Reg& library : kLibraries) {
        lua_pushcfunction(m_state, library.func);
        lua_pushstring(m_state, library.name);
        // Opened through lua_call rather than directly, as the io and package openers set the
        // environment of the C function that is running.
        lua_call(m_state, 1, 0);
    }
    ResolveNamesOf(m_state, "io", "open", 1);
    ReplaceFilesOpenedForWriting(m_state);
    ResolveNamesOf(m_state, "io", "lines", 1);
    ResolveNamesOf(m_state, nullptr, "dofile", 1);
    ResolveNamesOf(m_state, nullptr, "loadfile", 1);
    ResolveNamesOf(m_state, "os", "remove", 1);
    ResolveNamesOf(m_state, "os", "rename", 2);
    // Both belong to one state: after reopening, a missing function may be reported again, once a
    // chunk has run.
    m_reportedMissing.clear();
    m_chunksRun = 0;
    RegisterFunctions();
}

void CLuaHost::Close() {
    if (m_state) lua_close(m_state);
    m_state = nullptr;
}

void CLuaHost::RegisterFunctions() { RegisterClientNatives(m_state); }

bool CLuaHost::LoadScript(const char* name, bool withDataPrefix, bool diskOnly) {
    if (!m_state) return false;
    const std::string folder = diskOnly ? "" : "LuaFiles514\\";
    auto exists = [&](const std::string& candidate) {
        return withDataPrefix ? IsFileExist(candidate, diskOnly) : g_archiveSet.IsExist(candidate, diskOnly);
    };
    // The precompiled script wins when both exist.
    std::string candidate = folder + name + ".lub";
    if (!exists(candidate)) {
        candidate = folder + name + ".lua";
        if (!exists(candidate)) return false;
    }
    CFile file;
    if (!file.Open(candidate, CFile::kRead, withDataPrefix, diskOnly)) return false;
    return RunChunk(name, file.GetBuffer(), file.GetLength());
}

bool CLuaHost::RunChunk(const char* caption, const uint8_t* bytes, size_t size) {
    if (!m_state) return false;
    if (LoadLuaChunk(m_state, std::span<const uint8_t>(bytes, size), kChunkName) != 0 ||
        lua_pcall(m_state, 0, 0, 0) != 0) {
        ShowErrorText(m_state, caption);
        // A failed load and a failed run both leave just one message, so one pop balances either.
        lua_pop(m_state, 1);
        return false;
    }
    ++m_chunksRun;
    return true;
}

int CLuaHost::GetGlobalNumber(const char* name) {
    if (!m_state) return 0;
    lua_getfield(m_state, LUA_GLOBALSINDEX, name);
    // lua_isnumber also takes text that reads as a number, so a global "12" gives 12. A global
    // that really is -1 looks the same as a missing one.
    const int value = lua_isnumber(m_state, -1) ? LuaNumberToInt(lua_tonumber(m_state, -1)) : -1;
    lua_pop(m_state, 1);
    return value;
}

bool CLuaHost::IsGlobalTable(const char* name) {
    if (!m_state) return false;
    lua_getfield(m_state, LUA_GLOBALSINDEX, name);
    const bool isTable = lua_istable(m_state, -1);
    lua_pop(m_state, 1);
    return isTable;
}

int CLuaHost::GetTableNumber(const char* tableName, int keyKind, intptr_t key) {
    if (!m_state) return 0;
    lua_getfield(m_state, LUA_GLOBALSINDEX, tableName);
    int value = -1;
    if (lua_istable(m_state, -1)) {
        if (keyKind == 0)
            lua_pushnumber(m_state, static_cast<int>(key));
        else
            lua_pushstring(m_state, reinterpret_cast<const char*>(key));
        // The key is replaced by its value, so one pop here and one for the table restore the
        // stack.
        lua_gettable(m_state, -2);
        if (lua_isnumber(m_state, -1)) value = LuaNumberToInt(lua_tonumber(m_state, -1));
        lua_pop(m_state, 1);
    }
    lua_pop(m_state, 1);
    return value;
}

void CLuaHost::ReportCallFailure(const char* name, const std::string& text, bool missing) {
    // Set before the early returns, so that a call loop learns of a missing function even when no
    // box shows.
    m_lastCallMissing = missing;
    // While no chunk has run, the name is not added to the set, so its first failure after a
    // script has loaded is still reported.
    if (missing && (m_chunksRun == 0 || !m_reportedMissing.insert(name).second)) return;
    if (m_callLoopDepth > 0) {
        if (m_callLoopBoxShown) return;
        m_callLoopBoxShown = true;
    }
    ShowLuaBox(name, text.c_str());
}

void CLuaHost::BeginCallLoop() {
    // Only the outermost loop resets the flag; nested loops share its single box.
    if (m_callLoopDepth++ == 0) m_callLoopBoxShown = false;
}

void CLuaHost::EndCallLoop() { --m_callLoopDepth; }

int CLuaHost::KeepName(const char* name) {
    // With this key CallWithArgs looks the function up by its text instead.
    if (!m_state) return LUA_NOREF;
    lua_pushstring(m_state, name);
    return luaL_ref(m_state, LUA_REGISTRYINDEX);
}

void CLuaHost::DropName(int nameKey) {
    if (m_state) luaL_unref(m_state, LUA_REGISTRYINDEX, nameKey);
}

bool CallLuaFunctionKeyedV(CLuaHost* host, const char* name, int nameKey, const char* signature,
                           va_list args) {
    if (!host || !host->GetState()) return false;
    host->SetLastCallMissing(false);
    va_list copy;
    // Where va_list is an array type, the parameter has become a pointer and cannot bind to the
    // va_list& of CallWithArgs; a local copy can.
    va_copy(copy, args);
    const bool ok = CallWithArgs(*host, name, nameKey, signature, copy);
    va_end(copy);
    return ok;
}

bool CallLuaFunctionV(CLuaHost* host, const char* name, const char* signature, va_list args) {
    return CallLuaFunctionKeyedV(host, name, LUA_NOREF, signature, args);
}

bool CallLuaFunction(CLuaHost* host, const char* name, const char* signature, ...) {
    va_list args;
    va_start(args, signature);
    const bool ok = CallLuaFunctionV(host, name, signature, args);
    va_end(args);
    return ok;
}

int LoadLuaChunk(lua_State* L, std::span<const uint8_t> bytes, const char* chunkName) {
    // Declared outside the branch because bytes may point into it until luaL_loadbuffer has read
    // it.
    std::vector<uint8_t> native;
    if (IsLuaChunk(bytes)) {
        // A chunk of the 32-bit layout gets this machine's size fields on the way.
        std::string why;
        if (!ConvertLuaChunk(bytes, sizeof(size_t), native, why)) {
            // A leading '@' marks a chunk name as a file path in Lua and is not part of the path
            // shown.
            const char* shownName = chunkName[0] == '@' ? chunkName + 1 : chunkName;
            lua_pushfstring(L, "%s: bad precompiled chunk (%s)", shownName, why.c_str());
            return LUA_ERRSYNTAX;
        }
        bytes = native;
    }
    return luaL_loadbuffer(L, reinterpret_cast<const char*>(bytes.data()), bytes.size(), chunkName);
}

int LoadLuaDiskFile(lua_State* L, const char* path) {
    CFile file;
    if (!file.Open(path, CFile::kRead, false, true)) {
        lua_pushfstring(L, "cannot open %s", path);
        return LUA_ERRFILE;
    }
    // The '@' makes Lua show the path itself in messages, as luaL_loadfile does.
    const std::string chunkName = std::string("@") + path;
    return LoadLuaChunk(L, std::span<const uint8_t>(file.GetBuffer(), file.GetLength()), chunkName.c_str());
}

NLuaState::NLuaState() : m_state(luaL_newstate()), m_ok(m_state != nullptr) {}

NLuaState::~NLuaState() {
    if (m_state) lua_close(m_state);
}
