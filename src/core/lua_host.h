// The client's Lua 5.1 state: script loading through the file layer, native functions for
// scripts, and calls into scripts by a signature text such as "d>s".
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>

struct lua_State;

class CLuaHost {
public:
    CLuaHost() = default;
    ~CLuaHost() { Close(); }
    CLuaHost(const CLuaHost&) = delete;
    CLuaHost& operator=(const CLuaHost&) = delete;

    // A fresh state with the standard libraries and the client's native functions.
    void Open();
    void Close();
    void RegisterFunctions();
    // Runs name + ".lub", else name + ".lua"; from "LuaFiles514\\" unless diskOnly. False,
    // silently, when neither exists; after a message box when loading or running fails.
    bool LoadScript(const char* name, bool withDataPrefix, bool diskOnly);
    // Loads and runs one chunk (source, or precompiled of either width); caption names it in
    // the message box of a failure.
    bool RunChunk(const char* caption, const uint8_t* bytes, size_t size);

    // -1 when the global is not a number; 0 without a state.
    int GetGlobalNumber(const char* name);
    bool IsGlobalTable(const char* name);
    // keyKind 0: key is an integer; 1: key is a text pointer. -1 when the table or the number
    // is missing; 0 without a state.
    int GetTableNumber(const char* tableName, int keyKind, intptr_t key);

    lua_State* GetState() const { return m_state; }

    // Shows the box of a failed call. A missing function is reported once per state, however
    // often it is asked for, and not at all while no chunk has run (a game folder without
    // scripts runs on every default); inside a loop of calls (CLuaCallLoop) only the first box shows.
    void ReportCallFailure(const char* name, const std::string& text, bool missing);
    // Whether the last failed call found no function under its name.
    bool LastCallWasMissing() const { return m_lastCallMissing; }
    void SetLastCallMissing(bool missing) { m_lastCallMissing = missing; }
    void BeginCallLoop();
    void EndCallLoop();
    // A function name kept as a Lua string for calls by key (CallLuaFunctionKeyedV), and its release.
    int KeepName(const char* name);
    void DropName(int nameKey);

private:
    lua_State* m_state = nullptr;
    std::set<std::string> m_reportedMissing;
    int m_chunksRun = 0;
    int m_callLoopDepth = 0;
    bool m_callLoopBoxShown = false;
    bool m_lastCallMissing = false;
};

// Calls the global script function name in protected mode. signature: argument letters, then
// optionally '>' and result letters; 'd' int / int*, 'l' double / double*, 's' const char* /
// const char** (valid until the next call into the host), 'b' int / uint8_t*. The arguments
// follow, then one pointer per result. False after a message box when the call fails.
bool CallLuaFunction(CLuaHost* host, const char* name, const char* signature, ...);
bool CallLuaFunctionV(CLuaHost* host, const char* name, const char* signature, va_list args);
// The same with name also given by its key from CLuaHost::KeepName.
bool CallLuaFunctionKeyedV(CLuaHost* host, const char* name, int nameKey, const char* signature,
                           va_list args);

// The message of a failed call on top of L's stack, as its box shows it.
std::string LuaErrorText(lua_State* L);

// luaL_loadbuffer for source or a precompiled chunk of either width: 0 with the chunk's function
// on the stack, else a Lua error code with the message there. Lua trusts precompiled code, so only
// a chunk that parses exactly reaches it.
int LoadLuaChunk(lua_State* L, std::span<const uint8_t> bytes, const char* chunkName);
// luaL_loadfile's contract for a disk file (relative to the current folder, never the archives),
// but taking precompiled chunks of either width as LoadLuaChunk does.
int LoadLuaDiskFile(lua_State* L, const char* path);

// A short-lived state of its own, for the data-table loaders.
class NLuaState {
public:
    NLuaState();
    virtual ~NLuaState();
    NLuaState(const NLuaState&) = delete;
    NLuaState& operator=(const NLuaState&) = delete;

    lua_State* m_state = nullptr;
    bool m_ok = false;
};
