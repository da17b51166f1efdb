// Packet framing: fixed lengths from the table, otherwise the length field after the id.
#include "net/packet_framing.h"

#include "net/connection.h"
#include "net/packet_length_table.h"

int CConnection::GetPacketSize(int id) {
    // Senders use these two ids with lengths of their own; the table does not hold them.
    if (id == 0x02BF) return 12;
    if (id == 0x02C0) return 4;
    const int length = GetPacketLengthTable().GetLength(id).second;
    return length <= 2 ? 2 : length;
}

Frame FramePacket(const uint8_t* waiting, int count) {
    if (count < 2) return {FrameStatus::Incomplete, 0};
    const int rule = GetPacketLengthTable().GetFrameRule(GetPacketId(waiting));
    if (rule > 0) return {count < rule ? FrameStatus::Incomplete : FrameStatus::Whole, rule};
    if (count < 4) return {FrameStatus::Incomplete, 0};
    const int length = waiting[2] | (waiting[3] << 8);
    // A length of 0 would leave the same bytes in front for ever.
    if (length < 4) return {FrameStatus::Unframeable, length};
    if (count < length) return {FrameStatus::Incomplete, length};
    // Handlers read a variable-length packet's fixed fields without looking at its length.
    if (length < -rule) return {FrameStatus::Malformed, length};
    return {FrameStatus::Whole, length};
}
