// Little-endian field loads from fixed-size records whose bytes the caller has already checked.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/byte_reader.h"

// A plain 4- or 2-byte copy is the little-endian load on this target, one move once compiled.
static_assert(std::endian::native == std::endian::little, "field loads assume a little-endian target");

template <typename T>
inline T LoadField(const uint8_t* at) {
    static_assert(std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}
inline float LoadF32(const uint8_t* at) { return LoadField<float>(at); }
inline int32_t LoadI32(const uint8_t* at) { return LoadField<int32_t>(at); }
inline int16_t LoadI16(const uint8_t* at) { return LoadField<int16_t>(at); }
inline uint16_t LoadU16(const uint8_t* at) { return LoadField<uint16_t>(at); }

// count records of recordBytes each, already inside the buffer.
class RecordSpan {
public:
    RecordSpan(const uint8_t* data, size_t count, size_t recordBytes)
        : m_data(data), m_end(data + count * recordBytes), m_recordBytes(recordBytes) {}

    // Fills out with one element per record, each made once by read(record bytes) straight in its
    // place: out is sized once, and no element is first set to its defaults and then overwritten,
    // which would cost as much again as the reading.
    template <typename T, typename Read>
    void ReadInto(std::vector<T>& out, Read read) const {
        out.assign(Iterator<T, Read>{m_data, m_recordBytes, read},
                   Iterator<T, Read>{m_end, m_recordBytes, read});
    }

private:
    // Tagged forward so that vector counts the records and allocates once; its reference is the
    // element by value, which is all vector's copying needs.
    template <typename T, typename Read>
    struct Iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = T;
        using pointer = void;

        T operator*() const { return read(at); }
        Iterator& operator++() {
            at += recordBytes;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            at += recordBytes;
            return before;
        }
        bool operator==(const Iterator& other) const { return at == other.at; }

        const uint8_t* at;
        size_t recordBytes;
        Read read;
    };

    const uint8_t* m_data;
    const uint8_t* m_end;
    size_t m_recordBytes;
};

// The next count records of recordBytes each, or none (and in fails) when fewer bytes remain.
inline std::optional<RecordSpan> TakeRecords(ByteReader& in, size_t count, size_t recordBytes) {
    const uint8_t* bytes = in.Take(count * recordBytes);
    if (!bytes) return std::nullopt;
    return RecordSpan(bytes, count, recordBytes);
}
