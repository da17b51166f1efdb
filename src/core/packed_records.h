// Reading arrays of packed fixed-size records in one copy once their size is checked.
#pragma once
#include <bit>
#include <cstring>
#include <span>
#include <type_traits>

#include "core/byte_reader.h"

// Fills records from the next records.size() records of kBytes each; false (and the reader fails)
// when fewer remain. Only for a T of little-endian numbers in file order with no padding, so that on
// a little-endian host its bytes are the file's: the size check below catches added padding.
template <size_t kBytes, class T>
bool ReadPackedRecords(ByteReader& in, std::span<T> records) {
    static_assert(std::endian::native == std::endian::little, "records are copied as the file holds them");
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) == kBytes, "T must be the packed record");
    const uint8_t* bytes = in.Take(records.size() * kBytes);
    if (bytes && !records.empty()) std::memcpy(records.data(), bytes, records.size() * kBytes);
    return bytes != nullptr;
}
