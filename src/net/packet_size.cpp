// The sizes of fixed-length packets, as senders use them.
#include "net/connection.h"
#include "net/packet_length_table.h"

int CConnection::GetPacketSize(int id) {
    // Senders use these two ids with lengths of their own; the table does not hold them.
    if (id == 0x02BF) return 12;
    if (id == 0x02C0) return 4;
    const int length = GetPacketLengthTable().GetLength(id).second;
    return length <= 2 ? 2 : length;
}
