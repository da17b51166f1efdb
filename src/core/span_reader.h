// Little-endian reads from a byte range whose length the caller has already checked.
#pragma once
#include <bit>
#include <cstdint>
#include <optional>
#include <span>

#include "core/byte_reader.h"

// For fixed-size records read in bulk: the caller checks once that count * record size bytes
// remain (ByteReader::Take), then reads field by field without a check per field.
class SpanReader {
public:
    explicit SpanReader(std::span<const uint8_t> bytes) : m_pos(bytes.data()) {}

    uint8_t U8() { return *m_pos++; }
    uint16_t U16() {
        const uint16_t v = static_cast<uint16_t>(m_pos[0] | m_pos[1] << 8);
        m_pos += 2;
        return v;
    }
    uint32_t U32() {
        const uint32_t v = static_cast<uint32_t>(m_pos[0]) | static_cast<uint32_t>(m_pos[1]) << 8 |
                           static_cast<uint32_t>(m_pos[2]) << 16 | static_cast<uint32_t>(m_pos[3]) << 24;
        m_pos += 4;
        return v;
    }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }

private:
    const uint8_t* m_pos;
};

// A reader over the next count records of recordBytes each, or none (and in fails) when fewer
// bytes remain.
inline std::optional<SpanReader> TakeRecords(ByteReader& in, size_t count, size_t recordBytes) {
    const uint8_t* bytes = in.Take(count * recordBytes);
    if (!bytes) return std::nullopt;
    return SpanReader({bytes, count * recordBytes});
}
