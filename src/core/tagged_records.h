// Tagged records, the bytes of every replay state chunk: a 16-bit tag, a 32-bit payload length and
// the payload, little-endian and unaligned. A chunk opens with a begin record and closes with an
// end record, both of length 0.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/le_bytes.h"

// One tagged record with its payload.
void AppendTagged(std::vector<uint8_t>& out, uint16_t tag, std::span<const uint8_t> payload = {});
// A record whose payload is one little-endian 32-bit value.
void AppendTaggedU32(std::vector<uint8_t>& out, uint16_t tag, uint32_t value);

struct TaggedRecord {
    uint16_t tag = 0;
    std::span<const uint8_t> payload;
};

// The one reader of a fixed-width field from a record: a payload as long as the field or longer
// gives its first bytes; a shorter one leaves the field as it was.
void ReadTaggedField(std::span<const uint8_t> payload, std::span<uint8_t> field);
// A text record as a zero-filled buffer of most bytes and a zero holds it: up to its first zero, at
// most most bytes.
std::string TaggedText(std::span<const uint8_t> payload, size_t most);
// A 4-byte little-endian field read so, over old.
uint32_t TaggedU32(std::span<const uint8_t> payload, uint32_t old);

// An integer field as a record of width bytes (the field's own size unless given), little-endian;
// a signed value is widened by its sign.
template <class T>
void AppendTaggedInt(std::vector<uint8_t>& out, uint16_t tag, T value, size_t width = sizeof(T)) {
    uint8_t bytes[8] = {};
    for (size_t i = 0; i < width && i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
    AppendTagged(out, tag, std::span<const uint8_t>(bytes, width < 8 ? width : 8));
}
// Reads such a field: a payload of at least width bytes gives their value, zero-extended and cut
// to the field; a shorter one leaves the field.
template <class T>
void ReadTaggedInt(std::span<const uint8_t> payload, T& field, size_t width = sizeof(T)) {
    if (width > 8 || payload.size() < width) return;
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) value |= uint64_t(payload[i]) << (8 * i);
    field = static_cast<T>(value);
}

// Reads the records of a run one after another; a head or payload that runs past the bytes ends
// the run.
class TaggedRecordReader {
public:
    explicit TaggedRecordReader(std::span<const uint8_t> bytes, size_t from = 0)
        : m_bytes(bytes), m_pos(from) {}
    // False at the end or at a damaged record.
    bool Next(TaggedRecord& out);
    // The offset past the last whole record read.
    size_t Consumed() const { return m_pos; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
};

// Walks a chunk: -1, visiting nothing, unless it opens with the tag open. The begin record's
// length is not used: the walk goes on at byte 6. Each record up to the tag close goes to visit;
// the result is the offset past the end record's head, or the chunk's size when it runs out (a
// record claiming more bytes than remain ends the walk there). closed, when given, tells whether the
// end record was met.
template <class Visit>
int32_t WalkTaggedBlock(std::span<const uint8_t> bytes, uint16_t open, uint16_t close, Visit visit,
                        bool* closed = nullptr) {
    if (closed) *closed = false;
    constexpr size_t kHead = 6;
    if (bytes.size() < kHead || uint16_t(bytes[0] | bytes[1] << 8) != open) return -1;
    TaggedRecordReader reader(bytes, kHead);
    TaggedRecord record;
    while (reader.Next(record)) {
        if (record.tag == close) {
            if (closed) *closed = true;
            return static_cast<int32_t>(reader.Consumed() - record.payload.size());
        }
        visit(record);
    }
    return static_cast<int32_t>(bytes.size());
}

// Reads the groups of a block laid one after another, at most most of them: read takes the bytes
// left and gives what its group took, or -1 when they do not open with a group. Such bytes end the
// block, so a damaged file neither loops nor reads past it.
template <class ReadGroup>
void ReadNestedGroups(std::span<const uint8_t> block, size_t most, ReadGroup read) {
    for (size_t n = 0; n < most && !block.empty(); ++n) {
        const int32_t took = read(block);
        if (took <= 0) return;
        block = block.subspan(size_t(took) < block.size() ? size_t(took) : block.size());
    }
}
