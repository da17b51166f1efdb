// The quest manager.
#pragma once
#include "core/singleton.h"

// Least stand-in until the quest system is built.
class CQuestMgr : public CSingleton<CQuestMgr> {
public:
    bool setQuestLuaData() { return true; }
};
