// io.open for writing through a temporary file, and the close that puts it in place.
#include "core/lua_replacing_open.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <lua.hpp>

#include "core/file.h"
#include "platform/file_io.h"
#include "platform/fs.h"

namespace {

CScriptFileCapture* g_capture = nullptr;

// The registry slot of the table from each open file to its temporary name, its final name and the
// name the script gave it.
char g_pendingKey;

void PushPending(lua_State* L) {
    lua_pushlightuserdata(L, &g_pendingKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
}

// The scripts that save the player's files do not look at what a failed open or close answers, so
// the player learns of it as of any settings file that cannot be saved.
int PushFailure(lua_State* L, const std::string& name, const std::string& reason) {
    ReportUnwrittenFile(name, reason);
    lua_pushnil(L);
    lua_pushfstring(L, "%s: %s", name.c_str(), reason.c_str());
    return 2;
}

// The io library calls a file's "__close" directly, with the file at index 1, on close and when
// an unclosed file is collected.
int CloseAndReplace(lua_State* L) {
    FILE** handle = static_cast<FILE**>(luaL_checkudata(L, 1, LUA_FILEHANDLE));
    // A write cut short (a full disk) leaves its mark on the stream, not on the close.
    const int writeError = std::ferror(*handle) ? (errno != 0 ? errno : EIO) : 0;
    const bool closed = std::fclose(*handle) == 0 && writeError == 0;
    const int closeError = writeError != 0 ? writeError : errno;
    *handle = nullptr;
    PushPending(L);
    lua_pushvalue(L, 1);
    lua_rawget(L, -2);
    lua_rawgeti(L, -1, 1);
    lua_rawgeti(L, -2, 2);
    lua_rawgeti(L, -3, 3);
    const std::string temp = lua_isstring(L, -3) ? lua_tostring(L, -3) : "";
    const std::string path = lua_isstring(L, -2) ? lua_tostring(L, -2) : "";
    const std::string name = lua_isstring(L, -1) ? lua_tostring(L, -1) : path;
    lua_pop(L, 4);
    lua_pushvalue(L, 1);
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    if (temp.empty()) return PushFailure(L, name, platform::ErrorText(EBADF));
    std::string reason;
    if (!closed) {
        std::remove(temp.c_str());
        return PushFailure(L, name, platform::ErrorText(closeError));
    }
    if (!CScriptFileCapture::Take(path, temp) && !platform::FinishReplacement(temp, path, &reason))
        return PushFailure(L, name, reason);
    lua_pushboolean(L, 1);
    return 1;
}

// Upvalues: the io.open it wraps, and the environment that gives a file CloseAndReplace.
int OpenReplacing(lua_State* L) {
    const char* mode = luaL_optstring(L, 2, "r");
    if (mode[0] != 'w') {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_insert(L, 1);
        lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
        return lua_gettop(L);
    }
    size_t length = 0;
    const char* name = luaL_checklstring(L, 1, &length);
    const std::string path = platform::fs::Resolve(std::string_view(name, length));
    std::string reason;
    const std::string temp = platform::MakeTemporaryBeside(path, &reason);
    if (temp.empty()) return PushFailure(L, name, reason);
    lua_settop(L, 2);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushstring(L, temp.c_str());
    lua_pushvalue(L, 2);
    lua_call(L, 2, LUA_MULTRET);
    if (lua_isnil(L, 3)) {
        std::remove(temp.c_str());
        ReportUnwrittenFile(name, lua_isstring(L, 4) ? lua_tostring(L, 4) : "");
        return lua_gettop(L) - 2;
    }
    lua_settop(L, 3);
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_setfenv(L, -2);
    PushPending(L);
    lua_pushvalue(L, -2);
    lua_createtable(L, 3, 0);
    lua_pushstring(L, temp.c_str());
    lua_rawseti(L, -2, 1);
    lua_pushstring(L, path.c_str());
    lua_rawseti(L, -2, 2);
    lua_pushlstring(L, name, length);
    lua_rawseti(L, -2, 3);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    return 1;
}

}  // namespace

void ReplaceFilesOpenedForWriting(lua_State* L) {
    lua_pushlightuserdata(L, &g_pendingKey);
    lua_newtable(L);
    lua_rawset(L, LUA_REGISTRYINDEX);

    lua_getfield(L, LUA_GLOBALSINDEX, "io");
    lua_getfield(L, -1, "open");
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, CloseAndReplace);
    lua_setfield(L, -2, "__close");
    lua_pushcclosure(L, OpenReplacing, 2);
    lua_setfield(L, -2, "open");
    lua_pop(L, 1);
}

CScriptFileCapture::CScriptFileCapture(std::string_view name) : m_path(platform::fs::Resolve(name)) {
    g_capture = this;
}

CScriptFileCapture::~CScriptFileCapture() { g_capture = nullptr; }

bool CScriptFileCapture::Take(const std::string& path, const std::string& temp) {
    if (!g_capture || path != g_capture->m_path) return false;
    std::ifstream in(temp, std::ios::binary);
    g_capture->m_text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    g_capture->m_written = !in.bad();
    in.close();
    std::remove(temp.c_str());
    return true;
}
