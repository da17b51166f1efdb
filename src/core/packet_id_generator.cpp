// The packet-id sequence and the packet layer's singleton.
#include "core/packet_id_generator.h"

// Runs a linear congruential sequence that wraps at 32 bits; Init must set its numbers before Next
// gives a varying id.
void CPacketIdGenerator::Init(uint32_t state, uint32_t multiplier, uint32_t increment) {
    m_state = state;
    m_multiplier = multiplier;
    m_increment = increment;
}

uint16_t CPacketIdGenerator::Next() {
    m_state = m_state * m_multiplier + m_increment;
    // State 1, multiplier 3 and increment 65536 make the new state 65539 and the id 1.
    return static_cast<uint16_t>((m_state >> 16) & 0x7FFF);
}

CPacketIdGenerator* GetPacketIdGenerator() {
    CReassemblyPacketMgr* manager = CReassemblyPacketMgr::GetInstance();
    return manager ? &manager->m_packetIdGenerator : nullptr;
}
