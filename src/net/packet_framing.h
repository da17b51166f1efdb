// Cutting the front of a received byte stream into a packet by the packet-length table.
#pragma once
#include <cstdint>

enum class FrameStatus {
    Incomplete,   // more bytes must come before anything can be taken
    Whole,        // the first length bytes are a packet
    Malformed,    // the first length bytes are a packet too short for its id's fixed part: drop it
    Unframeable,  // a length field below the 4-byte header: no frame can be cut from here on
};

struct Frame {
    FrameStatus status;
    int length;
};

Frame FramePacket(const uint8_t* waiting, int count);
