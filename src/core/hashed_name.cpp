// Lowercasing, hashing and ordering of name keys.
#include "core/hashed_name.h"

#include <cstring>

// Builds lowercased keys whose hash decides most comparisons, with the text settling equal hashes.
// Set starts from 5381 and takes hash * 33 plus each byte, so "A" and "a" both give 177670.
bool CHashedName::Set(std::string_view text) {
    const size_t zero = text.find('\0');
    if (zero != std::string_view::npos) text = text.substr(0, zero);
    const bool fits = text.size() <= kMaxText;
    const size_t length = fits ? text.size() : kMaxText;

    // Bytes are added as signed values, so double-byte characters weigh in negatively.
    uint32_t hash = 5381;
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
        m_text[i] = c;
        hash = hash * 33 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(c)));
    }
    m_text[length] = '\0';
    m_hash = hash;
    return fits;
}

bool CHashedName::Less(const CHashedName& a, const CHashedName& b) {
    // Sorted keys therefore follow hash order, not the alphabet; tables searched with Less must be
    // sorted by the same rule.
    if (a.m_hash != b.m_hash) return a.m_hash < b.m_hash;
    return std::strcmp(a.m_text, b.m_text) < 0;
}

bool CHashedName::NotEqual(const CHashedName& a, const CHashedName& b) {
    return a.m_hash != b.m_hash || std::strcmp(a.m_text, b.m_text) != 0;
}
