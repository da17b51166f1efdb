// The town information manager.
#pragma once
#include "core/singleton.h"

// Least stand-in until the game data tables is built.
class CTownInfoMgr : public CSingleton<CTownInfoMgr> {
public:
    bool Init() { return true; }
};
