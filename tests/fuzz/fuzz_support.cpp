// The fuzz targets' game folder, silent message boxes and a silent log.
#include "fuzz_support.h"

#include <dlfcn.h>
#include <unistd.h>

#include <lua.hpp>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "main/static_initialisers.h"
#include "platform/dialog.h"
#include "platform/log.h"
#include "platform/process.h"

namespace fuzz {
namespace {

std::string& FolderPath() {
    static std::string path;
    return path;
}

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(FolderPath(), ec);
}

// What the scripts of all states hold at once, and the most they may.
// Blocks made before a state took this allocator are freed through it too, so the count may fall
// below zero.
std::atomic<int64_t> g_luaBytes{0};
constexpr int64_t kLuaBytesLimit = int64_t(128) << 20;
constexpr int kLuaInstructionBudget = 5'000'000;

void* BudgetedAlloc(void*, void* block, size_t oldSize, size_t newSize) {
    if (newSize == 0) {
        std::free(block);
        g_luaBytes.fetch_sub(static_cast<int64_t>(oldSize));
        return nullptr;
    }
    const int64_t growth = static_cast<int64_t>(newSize) - static_cast<int64_t>(oldSize);
    if (growth > 0 && g_luaBytes.load() + growth > kLuaBytesLimit) return nullptr;
    void* grown = std::realloc(block, newSize);
    if (grown) g_luaBytes.fetch_add(growth);
    return grown;
}

void OutOfInstructions(lua_State* L, lua_Debug*) { luaL_error(L, "fuzz: instruction budget spent"); }

constexpr uint64_t kTopLevel = 0xCBF29CE484222325ull;  // FNV-1a's start

// Every global by name and type, and the same one level into the global tables (the libraries),
// summed in any order: what a script leaves behind in the state changes it. Hashed rather than
// listed, as it is taken per input.
uint64_t GlobalsOf(lua_State* L) {
    auto hash = [](uint64_t h, const char* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i) h = (h ^ uint8_t(bytes[i])) * 0x100000001B3ull;
        return h;
    };
    uint64_t sum = 0;
    auto list = [&](int table, uint64_t prefix, auto& self) -> void {
        lua_pushnil(L);
        while (lua_next(L, table) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING) {
                size_t size = 0;
                const char* name = lua_tolstring(L, -2, &size);
                const uint64_t named = hash(prefix, name, size);
                const char type = char(lua_type(L, -1));
                sum += hash(named, &type, 1);
                if (prefix == kTopLevel && lua_istable(L, -1) && !lua_rawequal(L, -1, LUA_GLOBALSINDEX))
                    self(lua_gettop(L), hash(named, ".", 1), self);
            }
            lua_pop(L, 1);
        }
    };
    list(LUA_GLOBALSINDEX, kTopLevel, list);
    return sum;
}

}  // namespace

void PrepareGameFolder() {
    if (!FolderPath().empty()) return;
    // In memory where the machine offers it: every input is written there.
    char pattern[] = "/dev/shm/quarnell-fuzz-XXXXXX";
    char fallback[] = "/tmp/quarnell-fuzz-XXXXXX";
    const char* folder = mkdtemp(pattern) ? pattern : mkdtemp(fallback);
    if (!folder || chdir(folder) != 0) {
        std::perror("fuzz: game folder");
        std::abort();
    }
    FolderPath() = folder;
    std::filesystem::create_directories("data");
    std::atexit(RemoveFolder);
    // Millions of inputs each failing with a box or a log line would drown the fuzzer's own output.
    platform::SetMessageBoxHook([](const platform::MessageBoxRequest&) { return platform::BoxAnswer::Ok; });
    for (platform::log::Category category : platform::log::kCategories)
        platform::log::SetLevel(category, platform::log::Level::Off);
    // The program-wide objects exist around every reader, as around the client's start-up.
    BuildStaticObjects();
    std::atexit(DestroyStaticObjects);
    // Links in the inputs open nowhere: a page opened would start the desktop's browser per input.
    platform::process::SetOpenDocumentHook([](std::string_view) { return true; });
}

void PutGameFile(std::string_view path, const uint8_t* data, size_t size) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    std::ofstream out(std::string(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

CLuaHost& FreshLuaDataFiles() {
    PrepareGameFolder();
    CLuaDataFiles& files = g_clientContext.LuaDataFiles();
    static const uint64_t startUpState = [&] {
        files.m_luaHost.reset();
        files.LoadLuaDataFiles();
        return GlobalsOf(files.m_luaHost->GetState());
    }();
    files.m_luaHost->Open();
    if (GlobalsOf(files.m_luaHost->GetState()) != startUpState) {
        std::fputs("fuzz: a fresh Lua state differs from the one start-up left\n", stderr);
        std::abort();
    }
    return *files.m_luaHost;
}

}  // namespace fuzz

// The inputs of some targets are scripts, which may loop or grow without end by right. Every Lua
// state the client makes comes from here: Lua's own, with a memory ceiling and an instruction
// budget whose end is an error in the script, as any other.
extern "C" lua_State* luaL_newstate() {
    static const auto real = reinterpret_cast<lua_State* (*)()>(dlsym(RTLD_NEXT, "luaL_newstate"));
    lua_State* L = real ? real() : nullptr;
    if (!L) return nullptr;
    lua_setallocf(L, fuzz::BudgetedAlloc, nullptr);
    lua_sethook(L, fuzz::OutOfInstructions, LUA_MASKCOUNT, fuzz::kLuaInstructionBudget);
    return L;
}
