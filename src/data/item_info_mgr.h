// The item information manager, fed by the item-information script.
#pragma once
#include "core/singleton.h"

// Least stand-in until the item information is built: an empty manager that starts cleanly.
class CItemInfoMgr : public CSingleton<CItemInfoMgr> {
public:
    bool Init() { return true; }
};
