// Least stand-in for the resource manager.
#include "res/resource_cache.h"

#include "core/file.h"

CResourceCache& CResourceCache::GetInstance() {
    static CResourceCache cache;
    return cache;
}

bool CResourceCache::IsExist(const char* name) { return name && IsFileExist(name, false); }
