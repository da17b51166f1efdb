// The cool-down timer manager.
#pragma once
#include "core/singleton.h"

// Least stand-in until the status bars is built.
class CCooltimerMgr : public CSingleton<CCooltimerMgr> {};
