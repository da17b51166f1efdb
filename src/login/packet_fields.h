// Reading a received packet's fields by offset; a field past the packet's end reads as zero or empty.
#pragma once
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "core/byte_reader.h"

inline ByteReader FieldsAt(std::span<const uint8_t> p, size_t at) {
    return at <= p.size() ? ByteReader(p.data() + at, p.size() - at) : ByteReader(p.data(), 0);
}
inline uint8_t U8At(std::span<const uint8_t> p, size_t at) { return FieldsAt(p, at).U8(); }
inline uint16_t U16At(std::span<const uint8_t> p, size_t at) { return FieldsAt(p, at).U16(); }
inline uint32_t U32At(std::span<const uint8_t> p, size_t at) { return FieldsAt(p, at).U32(); }

// The text of a field of width bytes, cut at its first NUL and at the packet's end.
inline std::string TextAt(std::span<const uint8_t> p, size_t at, size_t width) {
    if (at >= p.size()) return {};
    const size_t span = width < p.size() - at ? width : p.size() - at;
    const char* text = reinterpret_cast<const char*>(p.data() + at);
    return std::string(text, strnlen(text, span));
}
