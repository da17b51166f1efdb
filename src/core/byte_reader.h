// A bounded little-endian reader over a byte range: a read past the end fails and sticks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t U8() {
        const uint8_t* p = Take(1);
        return p ? p[0] : 0;
    }
    uint16_t U16() {
        const uint8_t* p = Take(2);
        return p ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0;
    }
    uint32_t U32() {
        const uint8_t* p = Take(4);
        return p ? static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                       static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24
                 : 0;
    }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() {
        const uint32_t bits = U32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    // The next count bytes, or null (and the reader fails) when fewer remain.
    const uint8_t* Take(size_t count) {
        if (!m_ok || count > m_size - m_pos) {
            m_ok = false;
            return nullptr;
        }
        const uint8_t* p = m_data + m_pos;
        m_pos += count;
        return p;
    }
    // The length of a zero-terminated text starting here, looking at most limit bytes ahead;
    // fails when no zero byte is found within them.
    bool TextLength(size_t limit, size_t& length) {
        const size_t span = limit < Remaining() ? limit : Remaining();
        const void* zero = m_ok ? std::memchr(m_data + m_pos, 0, span) : nullptr;
        if (!zero) return m_ok = false;
        length = static_cast<size_t>(static_cast<const uint8_t*>(zero) - (m_data + m_pos));
        return true;
    }

    size_t Remaining() const { return m_size - m_pos; }
    bool Ok() const { return m_ok; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};
