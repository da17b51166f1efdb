// The builder of interface resource names.
#pragma once
#include "core/singleton.h"

// Least stand-in until the client context is built.
class CUIResourceMgr : public CSingleton<CUIResourceMgr> {};
