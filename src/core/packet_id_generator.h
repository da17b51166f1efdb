// The packet-id generator and its holder.
#pragma once
#include "core/singleton.h"

// Least stand-in until the packet-id generator is built.
class CReassemblyPacketMgr : public CSingleton<CReassemblyPacketMgr> {};
