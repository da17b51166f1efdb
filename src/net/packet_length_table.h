// The table that tells each packet id's length rule, and the packet-id reader.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/static_object.h"

struct PacketLengthInfo {
    PacketLengthInfo(int length, int minimumLength, int recordFlag)
        : m_length(length), m_minimumLength(minimumLength), m_recordFlag(recordFlag) {}

    int m_length;         // -1: the packet carries its total length after the id
    int m_minimumLength;  // the fixed part of a variable-length packet, else the length
    int m_recordFlag;     // 1: the replay recorder may keep packets of this id
};

class CPacketLengthTable {
public:
    CPacketLengthTable();

    // (1, length) fixed; (0, minimum length) variable; (-1, 4) for an id not in the table.
    std::pair<int, int> GetLength(int id) const {
        const PacketLengthInfo* info = Find(id);
        if (info == nullptr) return {-1, 4};
        if (info->m_length == -1) return {0, info->m_minimumLength};
        return {1, info->m_length};
    }
    // Framing's whole question in one read: a fixed length (at least 2) when positive, otherwise a
    // packet that carries its own length, at least -rule bytes long (at least 4: its header); 0 for an
    // id not in the table, which no frame can be cut for (the window messages excepted).
    int GetFrameRule(uint16_t id) const { return m_frameRules[id]; }
    int GetFlag(int id) const {
        const PacketLengthInfo* info = Find(id);
        return info == nullptr ? 0 : info->m_recordFlag;
    }

private:
    void RegisterAll();
    void RegisterFirst();
    // The first registration of an id wins.
    void Register(int id, const PacketLengthInfo& info);

    // Senders and the replay recorder ask per packet, so the table is indexed by id; a length of 0 marks an
    // id that was never registered (every real packet holds at least its id).
    const PacketLengthInfo* Find(int id) const {
        const auto slot = static_cast<size_t>(static_cast<unsigned>(id));
        if (slot >= m_table.size() || m_table[slot].m_length == 0) return nullptr;
        return &m_table[slot];
    }

    std::vector<PacketLengthInfo> m_table;
    // One entry for every 16-bit id, so a lookup needs no bounds check.
    std::vector<int16_t> m_frameRules;
};

// The one table, built and destroyed by the static-object list; never changed in between.
extern CStaticObject<CPacketLengthTable> g_packetLengthTableObject;
inline const CPacketLengthTable& GetPacketLengthTable() { return g_packetLengthTableObject.Get(); }

// The little-endian 16-bit id at the start of a packet buffer.
inline uint16_t GetPacketId(const void* packet) {
    const auto* bytes = static_cast<const uint8_t*>(packet);
    return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}
