// Building an outgoing packet by the offsets of its layout: little-endian fields in a zeroed buffer.
#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

class PacketBuilder {
public:
    PacketBuilder(uint16_t id, size_t length) : m_bytes(length) { U16(0, id); }

    void U8(size_t at, uint8_t v) { m_bytes.at(at) = v; }
    void U16(size_t at, uint16_t v) {
        U8(at, static_cast<uint8_t>(v));
        U8(at + 1, static_cast<uint8_t>(v >> 8));
    }
    void U32(size_t at, uint32_t v) {
        U16(at, static_cast<uint16_t>(v));
        U16(at + 2, static_cast<uint16_t>(v >> 16));
    }
    // At most width bytes of the text; the rest of the field stays zero.
    void Text(size_t at, std::string_view text, size_t width) {
        Bytes(at, text.data(), text.size() < width ? text.size() : width);
    }
    void Bytes(size_t at, const void* bytes, size_t count) {
        if (count == 0) return;
        m_bytes.at(at + count - 1);  // bounds check before the copy
        std::memcpy(m_bytes.data() + at, bytes, count);
    }
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};
