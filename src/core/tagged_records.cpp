// Tagged records: appending one, reading a run of them and reading a fixed-width field.
#include "core/tagged_records.h"

#include <algorithm>

#include "core/byte_reader.h"

// Appends records with a 6-byte head, tag then length, and steps through a run of them. The
// payloads that Next gives are views into the reader's bytes, so those bytes must outlive them.
void AppendTagged(std::vector<uint8_t>& out, uint16_t tag, std::span<const uint8_t> payload) {
    AppendU16(out, tag);
    AppendU32(out, uint32_t(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
}

void AppendTaggedU32(std::vector<uint8_t>& out, uint16_t tag, uint32_t value) {
    AppendU16(out, tag);
    AppendU32(out, 4);
    AppendU32(out, value);
}

bool TaggedRecordReader::Next(TaggedRecord& out) {
    if (m_pos >= m_bytes.size()) return false;
    ByteReader reader(m_bytes.data() + m_pos, m_bytes.size() - m_pos);
    const uint16_t tag = reader.U16();
    const uint32_t length = reader.U32();
    const uint8_t* payload = reader.Take(length);
    // One check covers head and payload; the position has not moved yet, so after a cut record
    // Consumed still tells the end of the last whole one.
    if (!reader.Ok()) return false;
    out.tag = tag;
    out.payload = {payload, length};
    m_pos += 6 + size_t(length);
    return true;
}

void ReadTaggedField(std::span<const uint8_t> payload, std::span<uint8_t> field) {
    if (payload.size() < field.size()) return;
    std::copy_n(payload.begin(), field.size(), field.begin());
}

std::string TaggedText(std::span<const uint8_t> payload, size_t most) {
    // The cap comes before the search for a zero: with most 3, "abcd" gives "abc".
    const auto text = payload.first(std::min(payload.size(), most));
    return std::string(text.begin(), std::find(text.begin(), text.end(), 0));
}

uint32_t TaggedU32(std::span<const uint8_t> payload, uint32_t old) {
    if (payload.size() < 4) return old;
    ByteReader reader(payload.data(), 4);
    return reader.U32();
}
