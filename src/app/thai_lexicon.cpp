// Reading the Thai word lexicon file.
#include "app/thai_lexicon.h"

#include "core/file.h"

namespace {

constexpr const char* kLexiconFile = "..\\ftwrk.lex";
// Five 4-byte fields end the header: words at 260, nodes at 264, the check value at 268, the data
// length at 272 and the loaded flag at 276.
constexpr size_t kWordCountAt = 260;
constexpr size_t kLoadedFlagAt = 276;

// Puts the value together lowest byte first, so the result does not depend on the machine's byte
// order: 10 02 00 00 in hex reads as 528.
uint32_t ReadU32(const std::array<uint8_t, CThaiLexiconData::kHeaderSize>& header, size_t at) {
    return static_cast<uint32_t>(header[at]) | static_cast<uint32_t>(header[at + 1]) << 8 |
           static_cast<uint32_t>(header[at + 2]) << 16 | static_cast<uint32_t>(header[at + 3]) << 24;
}

std::array<uint32_t, 256> BuildCharClasses() {
    // Zero is kOther, so bytes no range below marks, such as ASCII or 0xDB to 0xDF, end up in that
    // class.
    std::array<uint32_t, 256> classes{};
    auto mark = [&classes](int from, int to, CThaiLexicon::CharClass c) {
        for (int i = from; i <= to; ++i) classes[static_cast<size_t>(i)] = c;
    };
    mark(0xA1, 0xCE, CThaiLexicon::kConsonant);
    mark(0xCF, 0xCF, CThaiLexicon::kDiacritic);
    mark(0xD0, 0xD0, CThaiLexicon::kFollowingVowel);
    mark(0xD1, 0xD1, CThaiLexicon::kUpperLowerVowel);
    mark(0xD2, 0xD3, CThaiLexicon::kFollowingVowel);
    mark(0xD4, 0xDA, CThaiLexicon::kUpperLowerVowel);
    mark(0xE0, 0xE4, CThaiLexicon::kLeadingVowel);
    mark(0xE5, 0xE5, CThaiLexicon::kFollowingVowel);
    mark(0xE6, 0xE6, CThaiLexicon::kDiacritic);
    mark(0xE7, 0xE7, CThaiLexicon::kUpperLowerVowel);
    mark(0xE8, 0xEB, CThaiLexicon::kTone);
    mark(0xEC, 0xEE, CThaiLexicon::kDiacritic);
    mark(0xF0, 0xF9, CThaiLexicon::kDigit);
    return classes;
}

}  // namespace

bool CThaiLexiconData::IsLoaded() const { return ReadU32(m_header, kLoadedFlagAt) != 0; }

void CThaiLexiconData::SetLoadedFlag(uint32_t value) {
    // Same byte order as ReadU32, through which IsLoaded reads the flag back.
    for (size_t i = 0; i < 4; ++i) m_header[kLoadedFlagAt + i] = static_cast<uint8_t>(value >> (8 * i));
}

bool CThaiLexiconData::Read(std::string_view fileName) {
    CFile file;
    if (!file.Open(fileName)) return false;
    m_data.clear();
    bool ok = file.Read(m_header.data(), kHeaderSize);
    const uint32_t words = ReadU32(m_header, kWordCountAt);
    const uint32_t nodes = ReadU32(m_header, kWordCountAt + 4);
    const uint32_t length = ReadU32(m_header, kWordCountAt + 12);
    // For 100 words and 50 nodes the stored check value must be 250.
    ok = ok && ReadU32(m_header, kWordCountAt + 8) == nodes + 2 * words;
    // The data must be in the file before anything is allocated for it.
    ok = ok && length <= file.GetLength() - file.GetPosition();
    if (ok) {
        m_data.resize(length);
        ok = file.Read(m_data.data(), length);
    }
    if (!ok) {
        m_data.clear();
        m_data.shrink_to_fit();
        SetLoadedFlag(0);
        return false;
    }
    // The counts are set only after everything was read, so a failed read leaves their former
    // values; IsLoaded tells whether they apply.
    m_wordCount = words;
    m_nodeCount = nodes;
    m_dataLength = length;
    SetLoadedFlag(1);
    return true;
}

bool CThaiLexicon::Load() {
    s_data = std::make_unique<CThaiLexiconData>();
    // The result is dropped, so callers learn from IsLoaded whether words came in. The character
    // classes are built either way.
    s_data->Read(kLexiconFile);
    s_charClasses = BuildCharClasses();
    return s_data != nullptr;
}
