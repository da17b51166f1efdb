// Cutting the front of a received byte stream into a packet by the packet-length table.
#pragma once
#include <cstdint>

#include "net/packet_length_table.h"

enum class FrameStatus {
    Incomplete,   // more bytes must come before anything can be taken
    Whole,        // the first length bytes are a packet
    Malformed,    // the first length bytes are a packet too short for its id's fixed part: drop it
    Unframeable,  // an id not in the table, or a length field below the 4-byte header: no frame
                  // can be cut from here on
};

struct Frame {
    FrameStatus status;
    int length;
};

// Inline: the connection frames every received packet through it.
inline Frame FramePacket(const uint8_t* waiting, int count) {
    if (count < 2) return {FrameStatus::Incomplete, 0};
    const int rule = GetPacketLengthTable().GetFrameRule(GetPacketId(waiting));
    // Refused at once: waiting for the bytes its length field claims would leave the stream deaf
    // for as long as the peer cares to send nothing.
    if (rule == 0) return {FrameStatus::Unframeable, 2};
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
