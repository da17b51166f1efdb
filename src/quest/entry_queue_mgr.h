// The battle-entry queue manager.
#pragma once
#include "core/singleton.h"

// Least stand-in until the entry queue is built.
class CEntryQueueMgr : public CSingleton<CEntryQueueMgr> {};
