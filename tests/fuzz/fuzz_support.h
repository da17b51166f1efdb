// What every fuzz target shares: a private game folder to put the input in, silent boxes and log.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/file.h"

class CLuaHost;

namespace fuzz {

// Once per process: the program-wide objects are built, a fresh game folder becomes the working
// folder (so "data\\..." names reach it through the file layer), message boxes are answered
// without showing them and the log drops every line.
void PrepareGameFolder();

// Writes the input as a file of the game folder, making its folders; path uses '/' and is relative
// to it.
void PutGameFile(std::string_view path, const uint8_t* data, size_t size);

// Writes the input as data\\name and loads it into a fresh Res through its Load, as the
// resource manager does; the loaded object is handed to check for a look at what was read.
template <typename Res, typename Check>
void LoadResource(const char* name, const uint8_t* data, size_t size, Check check) {
    PrepareGameFolder();
    PutGameFile(std::string("data/") + name, data, size);
    Res res;
    if (res.Load(name)) check(res);
}

// Writes the input as the data script at path (a disk file, as "System/..." is) and runs it through
// a fresh Mgr's Init, as start-up does; the manager is handed to check, then goes.
template <typename Mgr, typename Check>
void RunDataScript(const char* path, const uint8_t* data, size_t size, Check check) {
    PrepareGameFolder();
    PutGameFile(path, data, size);
    Mgr::DestroyInstance();
    if (!Mgr::CreateInstance()) return;
    Mgr& mgr = *Mgr::GetInstance();
    mgr.Init();
    check(mgr);
    Mgr::DestroyInstance();
}

// The data files loaded as start-up does, once per process (the game folder holds none of its
// scripts), then for every input a fresh Lua state for it to run in: the state start-up left, which
// is checked, so no input sees what another did to the state.
CLuaHost& FreshLuaDataFiles();

}  // namespace fuzz
