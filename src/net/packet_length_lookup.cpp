// Filling the packet-length table.
#include "net/packet_length_table.h"

#include <algorithm>

namespace {

constexpr uint16_t kWindowMessageId = 0x08AE;

}  // namespace

CPacketLengthTable::CPacketLengthTable() : m_frameRules(0x10000, 0) {
    RegisterAll();
    for (size_t id = 0; id < m_table.size(); ++id) {
        const auto [kind, length] = GetLength(static_cast<int>(id));
        // A fixed packet holds at least its id, a variable one its id and length, whatever the table
        // says.
        if (kind == 1) m_frameRules[id] = static_cast<int16_t>(std::max(length, 2));
        if (kind == 0) m_frameRules[id] = static_cast<int16_t>(-std::max(length, 4));
    }
    // The server-driven window messages have no row of their own, yet the game mode takes them:
    // they alone among the ids outside the table are framed, by their length field.
    m_frameRules[kWindowMessageId] = -4;
}

void CPacketLengthTable::Register(int id, const PacketLengthInfo& info) {
    const auto slot = static_cast<size_t>(id);
    if (slot >= m_table.size()) m_table.resize(slot + 1, PacketLengthInfo(0, 0, 0));
    if (m_table[slot].m_length == 0) m_table[slot] = info;
}

CStaticObject<CPacketLengthTable> g_packetLengthTableObject;
