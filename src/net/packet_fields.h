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
inline int8_t S8At(std::span<const uint8_t> p, size_t at) { return static_cast<int8_t>(U8At(p, at)); }
inline int16_t S16At(std::span<const uint8_t> p, size_t at) { return FieldsAt(p, at).I16(); }
inline int32_t S32At(std::span<const uint8_t> p, size_t at) { return FieldsAt(p, at).I32(); }

// The whole records of size bytes after a header of header bytes; 0 for a packet shorter than its
// header.
inline size_t RecordCount(std::span<const uint8_t> p, size_t header, size_t size) {
    return p.size() > header && size > 0 ? (p.size() - header) / size : 0;
}

// The text of a field of width bytes, cut at its first NUL and at the packet's end.
inline std::string TextAt(std::span<const uint8_t> p, size_t at, size_t width) {
    if (at >= p.size()) return {};
    const size_t span = width < p.size() - at ? width : p.size() - at;
    const char* text = reinterpret_cast<const char*>(p.data() + at);
    return std::string(text, strnlen(text, span));
}
