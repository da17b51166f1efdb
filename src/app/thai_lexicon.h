// The Thai word lexicon that the Thai language object loads from "..\\ftwrk.lex".
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// The file's 280-byte header and its packed word data.
class CThaiLexiconData {
public:
    static constexpr size_t kHeaderSize = 280;

    // False, changing nothing, when the file cannot be opened; false with no data and the loaded
    // flag cleared when the header is short, its check value is wrong or the data is cut short.
    bool Read(std::string_view fileName);

    uint32_t GetWordCount() const { return m_wordCount; }
    uint32_t GetNodeCount() const { return m_nodeCount; }
    uint32_t GetDataLength() const { return m_dataLength; }
    std::span<const uint8_t> GetData() const { return m_data; }
    const std::array<uint8_t, kHeaderSize>& GetHeader() const { return m_header; }
    // The header's last field, which the reader turns into the loaded flag.
    bool IsLoaded() const;

private:
    void SetLoadedFlag(uint32_t value);

    uint32_t m_wordCount = 0;
    uint32_t m_nodeCount = 0;
    uint32_t m_dataLength = 0;
    std::vector<uint8_t> m_data;
    std::array<uint8_t, kHeaderSize> m_header{};
};

// The one holder of the lexicon, with the Thai character classes (TIS-620 bytes).
class CThaiLexicon {
public:
    enum CharClass : uint32_t {
        kOther,
        kConsonant,
        kLeadingVowel,
        kFollowingVowel,
        kUpperLowerVowel,
        kTone,
        kDiacritic,
        kDigit
    };

    // Replaces the data object with one read from the file; true while a data object exists,
    // even when the file could not be read.
    static bool Load();
    // Frees the data object: no lexicon is loaded afterwards.
    static void Unload() { s_data.reset(); }
    static const CThaiLexiconData* GetData() { return s_data.get(); }
    static uint32_t GetCharClass(uint8_t c) { return s_charClasses[c]; }

private:
    static inline std::unique_ptr<CThaiLexiconData> s_data;
    static inline std::array<uint32_t, 256> s_charClasses{};
};
