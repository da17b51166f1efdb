// The window framework's replay bytes: little-endian appends and the reader of tagged state records
// (a 16-bit tag, a 32-bit payload length, the payload).
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/le_bytes.h"

// One tagged record with its payload.
void AppendTagged(std::vector<uint8_t>& out, uint16_t tag, std::span<const uint8_t> payload = {});

struct TaggedRecord {
    uint16_t tag = 0;
    std::span<const uint8_t> payload;
};

// The one reader of a fixed-width field from a record: the field takes exactly its width, the
// payload's first bytes laid over it, so a shorter payload replaces only the bytes it holds and a
// longer one gives no more than the width.
void ReadTaggedField(std::span<const uint8_t> payload, std::span<uint8_t> field);
// A 4-byte little-endian field read so, over old.
uint32_t OverlayU32(std::span<const uint8_t> payload, uint32_t old);

// Walks the records of a block; a header or payload that runs past the bytes ends the walk.
class TaggedRecordReader {
public:
    explicit TaggedRecordReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    // False at the end or at a damaged record.
    bool Next(TaggedRecord& out);
    // Bytes taken by the whole records read so far.
    size_t Consumed() const { return m_pos; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
};

// -1 unless the block opens with the tag open; otherwise hands each record up to the closing tag
// to visit and gives the bytes of the whole records read, the closing one included. A damaged
// record, or one running past the block, ends the walk there.
template <class Visit>
int32_t WalkTaggedBlock(std::span<const uint8_t> bytes, uint16_t open, uint16_t close, Visit visit) {
    TaggedRecordReader reader(bytes);
    TaggedRecord record;
    if (!reader.Next(record) || record.tag != open) return -1;
    while (reader.Next(record) && record.tag != close) visit(record);
    return static_cast<int32_t>(reader.Consumed());
}
