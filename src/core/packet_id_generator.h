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

// The one generator; null until CreatePacketIdGenerator.
extern CPacketIdGenerator* g_packetIdGenerator;

// False when a generator exists already (it is left as it is) or cannot be made.
bool CreatePacketIdGenerator();
void DestroyPacketIdGenerator();

// Its creation brings the generator into being, its destruction takes it away.
class CReassemblyPacketMgr : public CSingleton<CReassemblyPacketMgr> {
public:
    CReassemblyPacketMgr();
    ~CReassemblyPacketMgr();
    bool ConstructedOk() const { return m_ready == 1; }

    uint8_t m_ready = 0;
};
