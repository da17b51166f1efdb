// CHashedName: the lowercased, hashed name key of the resource maps and archive tables.
#pragma once
#include <cstdint>
#include <string_view>

class CHashedName {
public:
    static constexpr uint32_t kMaxText = 251;  // bytes before the terminating zero

    CHashedName() { Set({}); }
    explicit CHashedName(std::string_view text) { Set(text); }

    // Copies text up to its first zero byte, lowercases ASCII capitals only and rehashes.
    // A text longer than kMaxText is cut there and answers false, so a caller can refuse it.
    bool Set(std::string_view text);

    uint32_t GetHash() const { return m_hash; }
    const char* GetText() const { return m_text; }

    // Hash first (unsigned), then the bytes as strcmp orders them.
    static bool Less(const CHashedName& a, const CHashedName& b);
    static bool NotEqual(const CHashedName& a, const CHashedName& b);
    bool operator<(const CHashedName& other) const { return Less(*this, other); }
    bool operator==(const CHashedName& other) const { return !NotEqual(*this, other); }

private:
    uint32_t m_hash = 0;
    char m_text[kMaxText + 1];
};
