// The record numbers and value encodings of a BIFF8 workbook stream, shared by its reader and writer.
#pragma once
#include <bit>
#include <cstdint>
#include <optional>

namespace biff {

enum RecordType : uint16_t {
    kFormula = 0x0006,
    kEof = 0x000A,
    kContinue = 0x003C,
    kWindow1 = 0x003D,
    kCodePage = 0x0042,
    kFont = 0x0031,
    kBoundSheet = 0x0085,
    kMulRk = 0x00BD,
    kMulBlank = 0x00BE,
    kXf = 0x00E0,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kDimension = 0x0200,
    kBlank = 0x0201,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kWindow2 = 0x023E,
    kRk = 0x027E,
    kStyle = 0x0293,
    kBof = 0x0809,
};

constexpr uint16_t kBiff8 = 0x0600;
constexpr uint16_t kGlobalsSubstream = 0x0005, kWorksheetSubstream = 0x0010;
constexpr uint32_t kMaxRecordData = 8224;
constexpr uint32_t kMaxRows = 65536, kMaxColumns = 256;
constexpr uint16_t kMaxStringChars = 32767;

// Option bits of a string header: 16-bit characters, rich-text runs, phonetic data.
constexpr uint8_t kHighByte = 0x01, kExtended = 0x04, kRich = 0x08;

// An RK number: bit 1 says integer (in the upper 30 bits), else the upper 30 bits of a double;
// bit 0 says divided by 100.
inline double RkValue(uint32_t rk) {
    const double value = rk & 2 ? double(int32_t(rk) >> 2) : std::bit_cast<double>(uint64_t(rk & ~3u) << 32);
    return rk & 1 ? value / 100 : value;
}
inline bool RkIsInteger(uint32_t rk) { return (rk & 3) == 2; }
inline int32_t RkInteger(uint32_t rk) { return int32_t(rk) >> 2; }
// The RK form of an integer, when it fits the 30 bits.
inline std::optional<uint32_t> IntegerRk(int32_t value) {
    if (value < -(1 << 29) || value >= (1 << 29)) return std::nullopt;
    return (uint32_t(value) << 2) | 2;
}

}  // namespace biff
