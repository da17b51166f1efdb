// The map-property manager.
#pragma once
#include "core/singleton.h"

// Least stand-in until the client context is built.
class CMapPropertyMgr : public CSingleton<CMapPropertyMgr> {
public:
    void Clear() {}
};
inline void DestroyMapPropertyMgr() { CMapPropertyMgr::DestroyInstance(); }
