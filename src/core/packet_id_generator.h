// The sequence that varies the id of each packet sent to a map server, and the packet layer's singleton.
#pragma once
#include <cstdint>

#include "core/singleton.h"

class CPacketIdGenerator {
public:
    void Init(uint32_t state, uint32_t multiplier, uint32_t increment);
    // One step of the sequence; bits 16 to 30 of the new state, so an id's top bit never changes.
    uint16_t Next();

    uint8_t m_ready = 1;
    uint32_t m_state = 0;
    uint32_t m_multiplier = 0;
    uint32_t m_increment = 0;
};

// The generator lives and goes with it.
class CReassemblyPacketMgr : public CSingleton<CReassemblyPacketMgr> {
public:
    CPacketIdGenerator m_packetIdGenerator;
};

// The one generator, the reassembly manager's; null while there is no manager.
CPacketIdGenerator* GetPacketIdGenerator();
