// The sprite-data table by job.
#pragma once
#include "core/singleton.h"

// Least stand-in until the game data tables is built.
class CSpriteDataInfoMgr : public CSingleton<CSpriteDataInfoMgr> {
public:
    bool Init() { return true; }
};
