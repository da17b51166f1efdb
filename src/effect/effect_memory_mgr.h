// The effect memory pools.
#pragma once
#include "core/singleton.h"

// Least stand-in until the effect framework is built.
class CEffectMemoryMgr : public CSingleton<CEffectMemoryMgr> {};
