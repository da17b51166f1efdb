// Little-endian appends and the tagged-record reader of the replay blocks.
#include "ui/replay_block.h"

#include <algorithm>

#include "core/byte_reader.h"

// Writes and reads records made of a 6-byte header and a payload. Next hands out views into the
// block it walks, not copies, so the block must outlive them.
void AppendTagged(std::vector<uint8_t>& out, uint16_t tag, std::span<const uint8_t> payload) {
    AppendU16(out, tag);
    AppendU32(out, uint32_t(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
}

bool TaggedRecordReader::Next(TaggedRecord& out) {
    ByteReader reader(m_bytes.data() + m_pos, m_bytes.size() - m_pos);
    const uint16_t tag = reader.U16();
    const uint32_t length = reader.U32();
    const uint8_t* payload = reader.Take(length);
    if (!reader.Ok()) return false;
    out.tag = tag;
    out.payload = {payload, length};
    // Moves on only after a whole record; a failed read leaves both out and the position
    // untouched.
    m_pos += 6 + size_t(length);
    return true;
}

void ReadTaggedField(std::span<const uint8_t> payload, std::span<uint8_t> field) {
    std::copy_n(payload.begin(), std::min(payload.size(), field.size()), field.begin());
}

uint32_t OverlayU32(std::span<const uint8_t> payload, uint32_t old) {
    uint8_t bytes[4];
    // With old 0x11223344, a one-byte payload of 0xAA gives 0x112233AA.
    for (size_t i = 0; i < 4; ++i) bytes[i] = uint8_t(old >> (8 * i));
    ReadTaggedField(payload, bytes);
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}
