// Lookups in the packet-length table.
#include "net/packet_length_table.h"

CPacketLengthTable::CPacketLengthTable() { RegisterAll(); }

void CPacketLengthTable::Register(int id, const PacketLengthInfo& info) { m_table.emplace(id, info); }

std::pair<int, int> CPacketLengthTable::GetLength(int id) const {
    const auto it = m_table.find(id);
    if (it == m_table.end()) return {-1, 4};
    const PacketLengthInfo& info = it->second;
    if (info.m_length == -1) return {0, info.m_minimumLength};
    return {1, info.m_length};
}

int CPacketLengthTable::GetFlag(int id) const {
    const auto it = m_table.find(id);
    return it == m_table.end() ? 0 : it->second.m_recordFlag;
}

CStaticObject<CPacketLengthTable> g_packetLengthTableObject;

const CPacketLengthTable& GetPacketLengthTable() { return g_packetLengthTableObject.Get(); }

uint16_t GetPacketId(const void* packet) {
    const auto* bytes = static_cast<const uint8_t*>(packet);
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}
