// Least stand-in for the resource manager.
#include "res/resource_cache.h"

CResourceCache& CResourceCache::GetInstance() {
    static CResourceCache cache;
    return cache;
}
