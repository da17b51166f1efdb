// Little-endian byte writer that every format writer in tools/ builds on.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Collects bytes in a growing buffer for the format writers. The wider integers are split into
// narrower ones, low half first, down to single bytes, so the output does not depend on the
// machine's byte order: 0x12345678 becomes 78 56 34 12. Signed numbers and floats go through the
// same path with their bits unchanged. Raw bytes are appended with neither length nor terminator.
class ByteWriter {
public:
    void U8(uint8_t v) { m_bytes.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void U64(uint64_t v) {
        U32(static_cast<uint32_t>(v));
        U32(static_cast<uint32_t>(v >> 32));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        U32(bits);
    }
    void Floats(const float* values, size_t count) {
        for (size_t i = 0; i < count; ++i) F32(values[i]);
    }
    void Bytes(std::string_view s) { m_bytes.insert(m_bytes.end(), s.begin(), s.end()); }
    void Bytes(const std::vector<uint8_t>& b) { m_bytes.insert(m_bytes.end(), b.begin(), b.end()); }
    // A text in a fixed-size field, NUL-padded (and cut to fit).
    void FixedText(std::string_view s, size_t size) {
        // A text that fills the field leaves no NUL after it.
        for (size_t i = 0; i < size; ++i) U8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
    }
    // Overwrites four bytes already written and does not grow the buffer, so at + 4 must not
    // exceed Size().
    void PatchU32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) m_bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    size_t Size() const { return m_bytes.size(); }
    const std::vector<uint8_t>& Data() const { return m_bytes; }
    std::string Str() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    std::vector<uint8_t> m_bytes;
};
