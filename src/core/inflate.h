// Inflating whole zlib streams of a known real size.
#pragma once
#include <array>
#include <cstdint>

class CInflater {
public:
    // Inflates into dest (room for destLength bytes) and returns the bytes written. A stream that
    // is damaged or longer than destLength still yields whatever inflated before the fault.
    // Not for use by two threads at once.
    uint32_t Inflate(const uint8_t* input, uint32_t inputLength, uint8_t* dest, uint32_t destLength);

    static constexpr uint32_t kLitMainBits = 10, kDistMainBits = 8;

    // A decoding table: 2^mainBits entries indexed by the next bits of input, then for codes
    // longer than that, blocks of 2^subBits entries indexed by the bits after them.
    struct Table {
        uint32_t* entries;
        uint32_t capacity;
        uint32_t mainBits = 0;
        uint32_t subBits = 0;
    };

private:
    // The whole stream, or false on any fault, leaving the prefix to the zlib path.
    bool InflateWhole(const uint8_t* input, uint32_t inputLength, uint8_t* dest, uint32_t destLength,
                      uint32_t& written);

    // 288 symbols with codes up to 15 bits: at most 288 blocks of 2^(15 - main bits) entries.
    std::array<uint32_t, (1u << kLitMainBits) + 288 * (1u << (15 - kLitMainBits))> m_litEntries{};
    std::array<uint32_t, (1u << kDistMainBits) + 32 * (1u << (15 - kDistMainBits))> m_distEntries{};
    std::array<uint32_t, 1u << 7> m_codeLengthEntries{};
    Table m_codeLengths{m_codeLengthEntries.data(), static_cast<uint32_t>(m_codeLengthEntries.size())};
    Table m_lit{m_litEntries.data(), static_cast<uint32_t>(m_litEntries.size())};
    Table m_dist{m_distEntries.data(), static_cast<uint32_t>(m_distEntries.size())};
    bool m_fixedLoaded = false;  // the tables hold the fixed codes, as the last block left them
};
