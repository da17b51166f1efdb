// The table that tells each packet id's length rule, and the packet-id reader.
#pragma once
#include <cstdint>
#include <map>
#include <utility>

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
    std::pair<int, int> GetLength(int id) const;
    int GetFlag(int id) const;

private:
    void RegisterAll();
    void RegisterFirst();
    // The first registration of an id wins.
    void Register(int id, const PacketLengthInfo& info);

    std::map<int, PacketLengthInfo> m_table;
};

// The one table, built and destroyed by the static-object list; never changed in between.
extern CStaticObject<CPacketLengthTable> g_packetLengthTableObject;
const CPacketLengthTable& GetPacketLengthTable();

// The little-endian 16-bit id at the start of a packet buffer.
uint16_t GetPacketId(const void* packet);
