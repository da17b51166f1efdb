// Fuzz target: a precompiled Lua chunk, checked and converted in both layouts, then handed to
// Lua's loader as the Lua host hands it. Nothing is run: any chunk may loop for ever by right.
#include <lua.hpp>

#include <span>
#include <string>
#include <vector>

#include "core/lua_chunk.h"
#include "core/lua_host.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    static CLuaHost* host = [] {
        auto* h = new CLuaHost;  // kept for the process, as the client's is
        h->Open();
        return h;
    }();
    const std::span<const uint8_t> chunk(data, size);
    if (!IsLuaChunk(chunk)) return 0;
    std::vector<uint8_t> native, narrow;
    std::string why;
    if (!ConvertLuaChunk(chunk, sizeof(size_t), native, why)) return 0;
    // What converted one way must convert back.
    if (!ConvertLuaChunk(native, 4, narrow, why)) __builtin_trap();
    lua_State* state = host->GetState();
    luaL_loadbuffer(state, reinterpret_cast<const char*>(native.data()), native.size(), "=fuzz");
    lua_pop(state, 1);  // the function or the error
    return 0;
}
