// Typed fields over ByteReader: floats, signed values, fixed-size texts and record counts.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

#include "core/byte_reader.h"

inline int32_t ReadI32(ByteReader& r) { return static_cast<int32_t>(r.U32()); }

inline uint16_t ReadU16(ByteReader& r) {
    const uint8_t* p = r.Take(2);
    return p ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0;
}

inline float ReadF32(ByteReader& r) {
    const uint32_t bits = r.U32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

// A text in a NUL-padded field of size bytes; a field without a NUL keeps all of its bytes.
inline std::string ReadFixedText(ByteReader& r, size_t size) {
    const uint8_t* p = r.Take(size);
    if (!p) return {};
    const void* zero = std::memchr(p, 0, size);
    const size_t length = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - p) : size;
    return std::string(reinterpret_cast<const char*>(p), length);
}

// Reads a signed count of records of recordSize bytes each and tells whether that many can still
// follow, so a damaged count never makes anyone allocate or loop beyond the file. A negative count
// fails too, unless negativeIsNone makes it 0; on failure the reader fails with it.
inline bool ReadCount(ByteReader& r, uint64_t recordSize, int32_t& count, bool negativeIsNone = false) {
    count = ReadI32(r);
    if (r.Ok() && count < 0 && negativeIsNone) count = 0;
    if (r.Ok() && count >= 0 && static_cast<uint64_t>(count) * recordSize <= r.Remaining()) return true;
    r.Take(r.Remaining() + 1);  // makes the failure stick
    return false;
}
