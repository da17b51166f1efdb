// The fields of one state chunk in writing order, each bound to the value it carries: one table
// writes the chunk and reads it back, so the two never disagree on a tag, a width or the order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/tagged_records.h"

class TaggedFieldTable {
public:
    // The chunk opens with the tag begin and closes with begin + 1.
    explicit TaggedFieldTable(uint16_t begin) : m_begin(begin) {}

    // An integer in width bytes (4 unless given).
    template <class T>
    void Int(uint16_t tag, T& field, size_t width = 4) {
        m_fields.push_back({tag, Kind::kInt, width, &field, &GetInt<T>, &SetInt<T>});
    }
    // A text of the payload's length; reading makes it exactly the payload.
    void Text(uint16_t tag, std::string& text) {
        m_fields.push_back({tag, Kind::kText, 0, &text, nullptr, nullptr});
    }
    // A text of the payload's length; reading takes it up to its first zero, at most most bytes.
    void ZeroText(uint16_t tag, std::string& text, size_t most) {
        m_fields.push_back({tag, Kind::kZeroText, most, &text, nullptr, nullptr});
    }
    // A text in width bytes, zero-padded; reading takes it up to its first zero.
    void PaddedText(uint16_t tag, std::string& text, size_t width) {
        m_fields.push_back({tag, Kind::kPaddedText, width, &text, nullptr, nullptr});
    }
    // Bytes as they lie.
    void Block(uint16_t tag, std::span<uint8_t> bytes) {
        m_fields.push_back({tag, Kind::kBlock, bytes.size(), bytes.data(), nullptr, nullptr});
    }

    // A block of any length that the caller builds (write appends its payload) and takes apart.
    using BlockWriter = std::function<void(std::vector<uint8_t>&)>;
    using BlockReader = std::function<void(std::span<const uint8_t>)>;
    void OwnBlock(uint16_t tag, BlockWriter write, BlockReader read) {
        m_fields.push_back(
            {tag, Kind::kOwnBlock, 0, nullptr, nullptr, nullptr, std::move(write), std::move(read)});
    }

    // Empties out, writes the chunk and gives out back.
    std::vector<uint8_t>& Write(std::vector<uint8_t>& out) const;
    // Walks the chunk into the fields (see WalkTaggedBlock); a field absent keeps its value, one
    // present twice takes the later.
    int32_t Read(std::span<const uint8_t> bytes) const;

private:
    enum class Kind : uint8_t { kInt, kText, kZeroText, kPaddedText, kBlock, kOwnBlock };
    struct Field {
        uint16_t tag;
        Kind kind;
        size_t width;
        void* value;
        uint64_t (*get)(const void*);
        void (*set)(void*, uint64_t);
        BlockWriter writeBlock = {};
        BlockReader readBlock = {};
    };
    template <class T>
    static uint64_t GetInt(const void* value) {
        return static_cast<uint64_t>(*static_cast<const T*>(value));
    }
    template <class T>
    static void SetInt(void* value, uint64_t bits) {
        *static_cast<T*>(value) = static_cast<T>(bits);
    }
    void ReadField(const Field& field, std::span<const uint8_t> payload) const;

    uint16_t m_begin;
    std::vector<Field> m_fields;
};
