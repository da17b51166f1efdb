// The resource manager: one shared object per data file, loaded on first use.
#pragma once

class CRes;

// Least stand-in until the resource manager is built: nothing loads.
class CResourceCache {
public:
    static CResourceCache& GetInstance();
    CRes* Get(const char*) { return nullptr; }
    // Nothing is cached, so only the file can make it exist.
    bool IsExist(const char* name);
    void LoadResNameTable() {}
    void UnloadAll() {}
};
