// The champion-monster table.
#pragma once
#include "core/singleton.h"

// Least stand-in until the game data tables is built.
class CChampionMonsterMgr : public CSingleton<CChampionMonsterMgr> {
public:
    bool Init() { return true; }
};
