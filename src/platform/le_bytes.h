// Little-endian writes: appended to a byte vector, or put at a place in a buffer the caller sized.
#pragma once
#include <cstdint>
#include <vector>

inline void PutU16At(uint8_t* at, uint16_t value) {
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

inline void PutU32At(uint8_t* at, uint32_t value) {
    PutU16At(at, uint16_t(value));
    PutU16At(at + 2, uint16_t(value >> 16));
}

inline void AppendU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

inline void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
    AppendU16(out, uint16_t(value));
    AppendU16(out, uint16_t(value >> 16));
}
